# The kinds live with the game objects; nothing above them is linked in.
set_property(TARGET tiled-project PROPERTY LINK_LIBRARIES q_objects)
