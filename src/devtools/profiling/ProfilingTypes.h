/*
 * Declares the one call that registers the profiling components with the engine.
 */
#pragma once

void RegisterProfilingTypes();
