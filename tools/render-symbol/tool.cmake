# Symbols need only the artwork library; the game above is not linked in.
set_property(TARGET render-symbol PROPERTY LINK_LIBRARIES q_artwork)
