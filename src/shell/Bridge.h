#pragma once

class SoundID;
class SoundManager;

/// The way into the program for scripts that live inside artwork (the countdown's frame
/// scripts), which name the program's classes only through these slots:
/// `Bridge::Program->SOUND->Play(Bridge::SoundID->FX_321)`. Quillet::run fills both before any
/// screen exists; in a tool or test that builds artwork without filling them they are null and
/// such scripts stay silent.
class Bridge {
public:
  /// What scripts reach of the program-state class: its sound manager (Program::SOUND itself,
  /// so a later change of the manager is seen).
  struct ProgramSlot {
    SoundManager*& SOUND;
  };

  static const ProgramSlot* Program;
  static const ::SoundID* SoundID;

  /// Fills both slots (Quillet::run).
  static void Fill();
  static void ResetForTests();
};
