/*
 * Stands in for the phone's permission dialog: a request is checked against what is already
 * decided, then against its script, and is answered at once or queued. Request builds a Pending
 * entry, OnFrame counts queued entries down, and Answer records the outcome and posts the reply to
 * the main thread. They share one mutex-guarded State, and Answer locks it itself, so its callers
 * must have released it. An already granted notification request skips this path and has its
 * status set before it returns.
 */
#include "engine/device/Permissions.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/MainThread.h"

namespace engine {

void detail::SetNotificationStatus(NotificationPermissionState& request, PermissionRequestStatus status) {
    request._status = status;
}

namespace {

// The defaults apply to a permission that has no script: granted after one OnFrame call.
struct Script {
    PermissionAnswer answer = PermissionAnswer::Granted;
    int delayFrames = 1;
};

struct Pending {
    std::string permission;
    PermissionReplies callbacks;
    // Null for an ordinary request; shared with the caller for a notification request, so the
    // status object lives until the answer has run.
    std::shared_ptr<NotificationPermissionState> notification;
    PermissionAnswer answer;
    // OnFrame calls still to come. A queued entry holds at least 1, since a request with 0 is
    // answered without queuing.
    int framesLeft;
};

struct State {
    std::mutex mutex;
    std::map<std::string, Script> scripts;
    std::set<std::string> authorized;
    std::set<std::string> neverAsk;
    std::vector<std::string> requests;
    std::vector<Pending> pending;
};

State& S() {
    static State s;
    return s;
}

// Records the decision now but posts the reply, so HasUserAuthorized is already true before the
// granted callback runs. A plain Denied is not remembered, and the next request follows the script
// again.
void Answer(Pending p) {
    auto& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (p.answer == PermissionAnswer::Granted) s.authorized.insert(p.permission);
        if (p.answer == PermissionAnswer::DeniedAndDontAskAgain) s.neverAsk.insert(p.permission);
    }
    MainThread::Post([p = std::move(p)] {
        if (p.notification) {
            detail::SetNotificationStatus(*p.notification, p.answer == PermissionAnswer::Granted
                                                               ? PermissionRequestStatus::Allowed
                                                           : p.answer == PermissionAnswer::Denied
                                                               ? PermissionRequestStatus::Denied
                                                               : PermissionRequestStatus::DeniedDontAskAgain);
        }
        const auto& c = p.callbacks;
        const auto& handler = p.answer == PermissionAnswer::Granted ? c.PermissionGranted
                              : p.answer == PermissionAnswer::Denied || !c.PermissionDeniedAndDontAskAgain
                                  ? c.PermissionDenied
                                  : c.PermissionDeniedAndDontAskAgain;
        // Runs from the main-thread queue with no lock on the state, so a handler may call back
        // into Permissions. An empty handler means the app is told nothing.
        if (handler) handler(p.permission);
    });
}

void Request(const std::string& permission, PermissionReplies callbacks,
             std::shared_ptr<NotificationPermissionState> notification) {
    auto& s = S();
    Pending p{permission, std::move(callbacks), std::move(notification), PermissionAnswer::Granted, 0};
    {
        std::lock_guard lock(s.mutex);
        s.requests.push_back(permission);
        // Already decided: the phone answers without asking.
        if (s.authorized.count(permission)) p.answer = PermissionAnswer::Granted;
        else if (s.neverAsk.count(permission)) p.answer = PermissionAnswer::DeniedAndDontAskAgain;
        else {
            auto it = s.scripts.find(permission);
            Script script = it == s.scripts.end() ? Script{} : it->second;
            p.answer = script.answer;
            // A negative delay counts as 0, which skips the queue and answers at the next drain.
            p.framesLeft = std::max(0, script.delayFrames);
        }
        if (p.framesLeft > 0) {
            s.pending.push_back(std::move(p));
            return;
        }
    }
    Answer(std::move(p));
}

}  // namespace

bool Permissions::HasUserAuthorized(const std::string& permission) {
    std::lock_guard lock(S().mutex);
    return S().authorized.count(permission) > 0;
}

void Permissions::RequestUserPermission(const std::string& permission, PermissionReplies callbacks) {
    Request(permission, std::move(callbacks), nullptr);
}

std::shared_ptr<NotificationPermissionState> Permissions::RequestNotificationPermission() {
    auto request = std::make_shared<NotificationPermissionState>();
    // HasUserAuthorized takes and releases the mutex itself, so it must be called before the lock
    // below. This branch logs the request by hand because it bypasses Request.
    if (HasUserAuthorized(kPostNotifications)) {
        detail::SetNotificationStatus(*request, PermissionRequestStatus::Allowed);
        std::lock_guard lock(S().mutex);
        S().requests.push_back(kPostNotifications);
        return request;
    }
    Request(kPostNotifications, {}, request);
    return request;
}

void Permissions::Script(const std::string& permission, PermissionAnswer answer, int delayFrames) {
    std::lock_guard lock(S().mutex);
    S().scripts[permission] = {answer, delayFrames};
}

// Granting also lifts an earlier "don't ask again". Revoking only forgets the grant, so the next
// request follows the script unless "don't ask again" is recorded.
void Permissions::SetAuthorized(const std::string& permission, bool authorized) {
    std::lock_guard lock(S().mutex);
    if (authorized) {
        S().authorized.insert(permission);
        S().neverAsk.erase(permission);
    } else {
        S().authorized.erase(permission);
    }
}

std::vector<std::string> Permissions::Requests() {
    std::lock_guard lock(S().mutex);
    return S().requests;
}

void Permissions::OnFrame() {
    std::vector<Pending> due;
    {
        auto& s = S();
        std::lock_guard lock(s.mutex);
        for (auto it = s.pending.begin(); it != s.pending.end();) {
            // Counts down before testing: an entry queued with 3 goes to 2, then 1, and falls due
            // on the third call.
            if (--it->framesLeft > 0) {
                ++it;
                continue;
            }
            due.push_back(std::move(*it));
            it = s.pending.erase(it);
        }
    }
    // Answered after the lock is released, since Answer locks the same mutex, and in the order the
    // requests were queued.
    for (auto& p : due) Answer(std::move(p));
}

void Permissions::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.scripts.clear();
    s.authorized.clear();
    s.neverAsk.clear();
    s.requests.clear();
    s.pending.clear();
}

}  // namespace engine
