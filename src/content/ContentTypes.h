/*
 * Declares the single call that registers the content types.
 */
#pragma once

void RegisterContentTypes();
