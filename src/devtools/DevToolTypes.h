/*
 * Declares the one call that registers the developer tools' types.
 */
#pragma once

void RegisterDevToolTypes();
