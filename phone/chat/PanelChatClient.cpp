// The chat backend client of PanelChat: one HTTPS GET per question, with the packed client
// certificate, answered by a JSON object whose "text" is the reply.
#include <exception>

#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/PackedFiles.h"
#include "engine/net/HttpsClient.h"
#include "engine/net/Url.h"
#include "phone/chat/ChatAnswer.h"
#include "phone/chat/ChatBackendSettings.h"
#include "phone/chat/PanelChat.h"

namespace {

const std::vector<std::string> kHeaders = {"Cache-Control: no-cache", "Accept: application/json",
                                           "Content-Type: application/json"};

}  // namespace

// Without a readable certificate the screen still works; only typed questions fail, and the
// request then says why.
void PanelChat::ReadCertificate() {
    // Read outside the try block so that the warning below can name the file.
    const std::string name = ChatBackendSettings::Read().certificateFile;
    try {
        engine::PackedFiles::Prepare();
        _dataCert = engine::PackedFiles::ReadAllBytes(name);
    } catch (const std::exception& e) {
        // Left empty rather than stale, so later requests carry no certificate bytes from an
        // earlier read.
        _dataCert.clear();
        engine::Log::Warning("PanelChat: the client certificate \"" + name + "\" cannot be read (" + e.what() +
                                 "); the chat backend will not answer typed questions",
                             this);
    }
}

// Turns each '/' into '\', so "1/2" becomes "1\2". Backslashes already in the text stay, which
// means the change cannot be undone on the other side.
std::string PanelChat::ReplaceSlashWithBackslash(const std::string& input) {
    if (input.find('/') == std::string::npos) return input;
    std::string output = input;
    for (auto& c : output)
        if (c == '/') c = '\\';
    return output;
}

// Fills in the answer level, "2" from _levelBot, and the device identifier as the user.
void PanelChat::CallAPI(const std::string& prompt, SuccessCallback callBackSuccess, ErrorCallback callBackError) {
    CallAPI(prompt, std::to_string(_levelBot), engine::DeviceInfo::UniqueIdentifier(), std::move(callBackSuccess),
            std::move(callBackError));
}

void PanelChat::CallAPI(const std::string& prompt, const std::string& level, const std::string& user,
                        SuccessCallback callBackSuccess, ErrorCallback callBackError) {
    // Read for each question, so a changed address, password or time-out applies from the next
    // question on without rebuilding the panel.
    const ChatBackendSettings settings = ChatBackendSettings::Read();
    if (settings.url.empty()) {
        engine::Log::Error("PanelChat: no chat backend address is set (setting \"chat/url\"); the question is not sent", this);
        return;
    }
    engine::HttpsRequest request;
    // The slashes are replaced before escaping, and each value is escaped by itself. An unescaped
    // '&' or '#' in a question would end the prompt early.
    request.url = settings.url + "/chat?prompt=" + engine::Url::Escape(ReplaceSlashWithBackslash(prompt)) +
                  "&level=" + engine::Url::Escape(level) + "&user=" + engine::Url::Escape(user);
    request.headers = kHeaders;
    request.certificate = {_dataCert, settings.password};
    request.options = settings.options;
    // The callback may run long after this call, so it holds a Ref that it can test instead of a
    // bare `this`.
    engine::Ref<PanelChat> self(this);
    // Runs on the main thread; never once the screen is destroyed, whose token cancels it.
    auto onDone = [self, success = std::move(callBackSuccess), error = std::move(callBackError)](const engine::HttpsResult& result) {
        // Covers the reading of the result and also the callbacks themselves: an exception thrown
        // while a bubble is made is logged here and does not travel into the HTTPS client.
        try {
            ChatAnswer answer = ChatAnswer::From(result);
            switch (answer.kind) {
                case ChatAnswer::Kind::Answer:
                    if (self && success) success(answer.text);
                    break;
                case ChatAnswer::Kind::Error:
                    // For typed questions this callback is what triggers a resend. A fault runs no
                    // callback and so is not sent again.
                    if (self && error) error();
                    break;
                case ChatAnswer::Kind::Fault:
                    engine::Log::Error("PanelChat: the chat request ended without an answer: " + answer.text, self.Get());
                    break;
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("PanelChat: the chat answer could not be handled: ") + e.what(), self.Get());
        }
    };
    // OnDestroy cancels the source of this token, which ties every pending request to the life of
    // the panel.
    engine::HttpsClient::Shared().Get(std::move(request), _cts.Token(), std::move(onDone));
}
