#include "shell/Quillet.h"

#include "display/Stage.h"

#include "shell/AdHelper.h"
#include "shell/Bridge.h"
#include "shell/MainMenu.h"
#include "shell/Program.h"
#include "shell/ScreenFlow.h"

Quillet::Quillet(double screenWidth, double screenHeight)
{
  FitTo(screenWidth, screenHeight);
}

Quillet::~Quillet() = default;

void Quillet::FitTo(double screenWidth, double screenHeight)
{
  scaleX = screenWidth / Program::WIDTH;
  scaleY = screenHeight / Program::HEIGHT;
}

void Quillet::run()
{
  Bridge::Fill();
  // The touch arrows lie above every screen, on the stage itself.
  display::Container* surface = GetStage() ? static_cast<display::Container*>(GetStage()) : this;
  program = std::make_unique<Program>(this, surface);
  ScreenFlow::Install();
  showScreen<MainMenu>();
  AdHelper::init();
}

void Quillet::showScreen(const std::function<display::DisplayPtr()>& make)
{
  if (current) {
    RemoveChild(current.get());
    retired.push_back(std::move(current));
  }
  current = make();
  AddChild(current);
}
