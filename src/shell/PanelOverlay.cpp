/*
 * Draws a modal panel that is rebuilt whole after each edit of the options. A subclass's Fill
 * supplies the labels and buttons, and each button is wired to the pointer and added to the focus
 * with the same action. Change edits a copy of the options, makes it current and builds again;
 * HandleKey closes the panel on Escape or the back key and passes other keys to the focus.
 */
#include "shell/PanelOverlay.h"

#include "artwork/DialogArt.h"
#include "artwork/MenuButton.h"
#include "artwork/Style.h"
#include "platform/KeyCodes.h"

#include <memory>
#include <utility>

PanelOverlay::PanelOverlay(const char* id, std::string heading, double panelWidth, double panelHeight)
  : width(panelWidth), title(std::move(heading)), height(panelHeight), focus(*this)
{
  name = id;
}

void PanelOverlay::Build()
{
  // Kept as an index, which means the same button afterwards only if Fill adds its buttons in the
  // same order each time.
  const int keep = focus.Focused();
  const bool ringWasShown = focus.RingShown();
  // The focus holds plain pointers to the buttons, so it is emptied before they are taken off the
  // panel.
  focus.Clear();
  // Build runs from inside a button's own click: the old buttons live until the next build.
  previous.clear();
  while (NumChildren() > 0)
    previous.push_back(RemoveChildAt(0));
  AddChild(artwork::MakeDialogPanel(title, "", width, height));
  Fill();
  if (keep >= 0)
    focus.Focus(keep);
  if (ringWasShown)
    focus.Reveal();
}

void PanelOverlay::Button(const std::string& label, double x, double y, double w, std::uint32_t colour,
                          const std::function<void()>& press)
{
  auto b = artwork::MakeDialogButton(label, w, colour, true);
  b->x = x;
  b->y = y;
  AddChild(b);
  // The cast is unchecked: MakeDialogButton has to return a MenuButton.
  static_cast<artwork::MenuButton&>(*b).Wire(press);
  focus.Add(*b, press);
}

void PanelOverlay::Label(const std::string& text, double x, double y, double w, double size,
                         display::TextFormat::Align align)
{
  auto t = std::make_shared<display::TextField>(text, artwork::Style::Label(size, artwork::Style::WHITE, align), w, 26);
  t->x = x;
  t->y = y;
  t->mouseEnabled = false;
  AddChild(t);
}

void PanelOverlay::Change(const std::function<void(Options&)>& edit)
{
  Options next = Options::current;
  edit(next);
  Options::Change(next);
  Build();
}

void PanelOverlay::Leave()
{
  // A second call does nothing, so onClose runs once at most.
  if (closed)
    return;
  closed = true;
  focus.Clear();
  Close();
}

void PanelOverlay::HandleKey(int keyCode, bool confirm)
{
  if (keyCode == platform::KEY_ESCAPE || keyCode == platform::KEY_BACK) {
    Leave();
    return;
  }
  focus.HandleKey(keyCode, confirm);
}
