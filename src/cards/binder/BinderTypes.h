/*
 * Declares the call that registers the binder's component types.
 */
#pragma once

void RegisterBinderTypes();
