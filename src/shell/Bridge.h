#pragma once

class Program;
class SoundID;

/// The way into the program for scripts that live inside artwork (the countdown's frame
/// scripts): `Program` reaches Program::SOUND, `SoundID` the sound identifiers. Both are filled
/// at the start of Quillet::run, before any screen exists; a script finds them empty in a tool
/// or test that builds artwork without a program, and then stays silent.
class Bridge {
public:
  static ::Program* Program;
  static const ::SoundID* SoundID;

  /// The identifier table Bridge::SoundID points at once filled.
  static const ::SoundID& SoundIDTable();
  /// Fills both slots (Quillet::run).
  static void Fill(::Program* program);
  static void ResetForTests();
};
