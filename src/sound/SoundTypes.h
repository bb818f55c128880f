/*
 * Declares the one call that registers the sound types.
 */
#pragma once

void RegisterSoundTypes();
