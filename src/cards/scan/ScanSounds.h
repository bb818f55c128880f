#pragma once

/// What every screen that reads cards lets the player hear.
namespace ScanSounds {

/// Starts the searching loop, and asks for the cards with that voice.
void Begin(int voiceNo);
/// Stops the loop and the voice.
void End();
void Accept();
/// The first form says that the code is of no use here.
void Refuse();
void Refuse(int voiceNo);
/// In the place of whatever is being said.
void Say(int voiceNo);

}  // namespace ScanSounds
