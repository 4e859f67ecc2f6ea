#include "shell/Bridge.h"

#include "shell/SoundID.h"

::Program* Bridge::Program = nullptr;
const ::SoundID* Bridge::SoundID = nullptr;

const ::SoundID& Bridge::SoundIDTable()
{
  // SoundID is a table of constants; one instance lets scripts write Bridge::SoundID->FX_321.
  static const ::SoundID table;
  return table;
}

void Bridge::Fill(::Program* program)
{
  Program = program;
  SoundID = &SoundIDTable();
}

void Bridge::ResetForTests()
{
  Program = nullptr;
  SoundID = nullptr;
}
