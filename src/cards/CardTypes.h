/*
 * Declares the one call that registers the card types with the engine.
 */
#pragma once

void RegisterCardTypes();
