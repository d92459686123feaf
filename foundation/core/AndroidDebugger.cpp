/*
 * Composes the line and leaves showing it to ToastMessage, keeping nothing between calls.
 */
#include "foundation/core/AndroidDebugger.h"

#include "foundation/core/ToastMessage.h"

void AndroidDebugger::Debug(const std::string& message, const engine::Object* context) {
    ToastMessage::ShowToastOnUiThread(context ? message + " - " + context->GetName() : message);
}
