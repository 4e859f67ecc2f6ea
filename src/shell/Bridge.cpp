#include "shell/Bridge.h"

#include "platform/SharedState.h"
#include "shell/Program.h"
#include "Types/SoundID.h"

namespace {

const Bridge::ProgramSlot programSlot{::Program::SOUND};
// SoundID is a table of constants; one instance lets scripts write Bridge::SoundID->FX_321.
const ::SoundID soundIds;

} // namespace

const Bridge::ProgramSlot* Bridge::Program = nullptr;
const ::SoundID* Bridge::SoundID = nullptr;

void Bridge::Fill()
{
  Program = &programSlot;
  SoundID = &soundIds;
}

void Bridge::ResetForTests()
{
  Program = nullptr;
  SoundID = nullptr;
}

namespace {
const platform::SharedState::Entry resetBridge{platform::SharedState::Layer::Shell, &Bridge::ResetForTests};
}
