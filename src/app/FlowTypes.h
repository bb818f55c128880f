#pragma once

/// The flows that lead to the binder, the shutdown, and the web pages' cockpits.
void RegisterFlowTypes();
