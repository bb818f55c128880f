/*
 * Declares the call that makes the utility components known to the engine.
 */
#pragma once

void RegisterUtilTypes();
