/*
 * Declares the single call that registers the card scanning types.
 */
#pragma once

void RegisterScanTypes();
