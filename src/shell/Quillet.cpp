#include "shell/Quillet.h"

#include "shell/Program.h"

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

void Quillet::run() {}

void Quillet::showScreen(const std::function<display::DisplayPtr()>& make)
{
  if (current) {
    RemoveChild(current.get());
    retired.push_back(std::move(current));
  }
  current = make();
  AddChild(current);
}
