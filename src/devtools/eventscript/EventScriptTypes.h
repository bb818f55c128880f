/*
 * Declares the one call that registers the event-script types with the engine.
 */
#pragma once

void RegisterEventScriptTypes();
