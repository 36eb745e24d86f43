#pragma once

namespace engine {

// The platform's modal message box. The desktop has none to show: it writes the title and the
// message as one console line instead.
void messageBox(const char* message, const char* title);

} // namespace engine
