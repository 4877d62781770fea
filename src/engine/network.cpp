/*
 * Sends GET requests through Qt and turns every outcome into a single call of done. Time-outs and
 * oversized replies abort the request, which makes Qt emit finished, so they end in the same
 * handler as ordinary replies. All of it runs on the event loop, which wait_until_idle turns by
 * hand.
 */
#include "engine/network.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

#include "engine/log.h"

namespace engine {

Network::Network(int timeout_ms) : timeout_ms_(timeout_ms), manager_(std::make_unique<QNetworkAccessManager>()) {
    manager_->setProxy(QNetworkProxy::NoProxy);
}

Network::~Network() = default;

void Network::get(const std::string& url, std::function<void(Reply)> done) {
    const QUrl address = QUrl::fromEncoded(QByteArray::fromStdString(url));
    // An address can come out of a reply, and Qt would as gladly read a local file.
    if (address.scheme() != "http" && address.scheme() != "https") return done(std::nullopt);

    QNetworkReply* reply = manager_->get(QNetworkRequest(address));
    ++under_way_;
    // With the reply as its context, the timer's call is dropped once the reply is deleted.
    QTimer::singleShot(timeout_ms_, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        // Nothing is read before the end, so this counts the whole body received so far.
        if (reply->bytesAvailable() > largest_reply) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, done = std::move(done)] {
        // Counted down before done runs, so that done may itself send a request.
        --under_way_;
        // Deleted later, since the reply is still emitting the signal that runs this.
        reply->deleteLater();
        // Reads as 0 when no response arrived, which fails the 2xx test.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status / 100 == 2) return done(reply->readAll().toStdString());
        log("{} failed: {}", reply->url().path().toStdString(), reply->errorString().toStdString());
        done(std::nullopt);
    });
}

void Network::wait_until_idle(int limit_ms) {
    const QDeadlineTimer deadline(limit_ms);
    while (under_way_ > 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::usleep(200);
    }
    // processEvents may leave deferred deletions undone, so the finished replies are freed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace engine
