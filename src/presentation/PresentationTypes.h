/*
 * Declares the one call that registers the presentation layer's types.
 */
#pragma once

void RegisterPresentationTypes();
