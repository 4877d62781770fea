/*
 * Lets a routine wait for a download: the transport's callback fills a shared state, and the
 * routine resumes once that is done.
 */
#include "engine/http.h"

#include <QCryptographicHash>

#include "base/text.h"

namespace engine {

struct PendingReply::State {
    bool done = false;
    Reply reply;
};

PendingReply::PendingReply(const std::string& url, bool expects_text) : state_(std::make_shared<State>()) {
    // The callback shares the state, so it may outlive the PendingReply.
    Transport::current().get(url, [state = state_, expects_text](Reply reply) {
        if (reply && (!expects_text || base::is_valid_utf8(*reply))) state->reply = std::move(reply);
        // Set even when the reply was rejected, or the routine would wait forever.
        state->done = true;
    });
}

void PendingReply::await_suspend(Routine::Frame frame) const {
    frame.promise().resume_when([state = state_] { return state->done; });
}

Reply PendingReply::await_resume() const {
    return state_->reply;
}

std::string md5_hex(std::string_view text) {
    return QCryptographicHash::hash(QByteArrayView(text), QCryptographicHash::Md5).toHex().toStdString();
}

}  // namespace engine
