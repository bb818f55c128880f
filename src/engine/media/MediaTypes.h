#pragma once

namespace engine {

void RegisterMediaTypes();

}  // namespace engine
