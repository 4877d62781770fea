/*
 * Stands in for the phone on a desktop or in a test. A link is noted first and then sorted by its
 * form: empty, web or store. Until use_desktop is called the preset fields are the answers and no
 * hook is set; it fills in the address and id and sets the hooks that the other methods call when
 * present.
 */
#include "services/device.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QUrl>

#include "base/text.h"

namespace services {
namespace {

constexpr std::string_view store_page = "market://details?id=";

}  // namespace

std::string store_link(const std::string& package) {
    // Escaped here and unescaped in open_link, so the listener gets the package name as it was
    // given.
    return std::string(store_page) + base::escape_form(package);
}

bool is_web_link(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url));
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

void LocalDevice::open_link(const std::string& url) {
    last_link = url;
    if (url.empty()) return unset_link();
    if (browser && is_web_link(url)) browser(url);
    if (url.starts_with(store_page)) market_opened(base::unescape(url.substr(store_page.size())));
}

void LocalDevice::keep_screen_awake() {
    screen_kept_awake = true;
    if (hold_screen_saver_) hold_screen_saver_();
}

void LocalDevice::use_desktop(bool remote_server) {
    // The first IPv4 address that is not loopback wins. If there is none, the preset address
    // stays.
    for (const QHostAddress& candidate : QNetworkInterface::allAddresses()) {
        if (candidate.isLoopback() || candidate.protocol() != QAbstractSocket::IPv4Protocol) continue;
        address = candidate.toString().toStdString();
        break;
    }
    // A digest, so that the machine's own id never leaves it.
    const QByteArray salted = "quorvel" + QSysInfo::machineUniqueId();
    device_id = QCryptographicHash::hash(salted, QCryptographicHash::Sha256).toHex().left(16).toStdString();

    browser = [](const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); };
    // The desktop's screen saver waits until the game lets go or its connection to the bus ends, when it quits.
    // Without a session bus or a screen saver on it the call goes nowhere.
    hold_screen_saver_ = [] {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "Inhibit");
        call << QGuiApplication::applicationName() << QStringLiteral("게임 중");
        QDBusConnection::sessionBus().asyncCall(call);
    };
    // If no backend loads, the hook stays empty and reachable() goes by `online` alone.
    if (remote_server && QNetworkInformation::loadDefaultBackend()) {
        has_network_ = [] {
            return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
        };
    }
    // The connection hangs on the application and can outlive this device, so the handler checks
    // the token before it touches `this`. Any state but active counts as paused, also a window
    // that has only lost the focus.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged,
                     [this, life = engine::Lifetime(life_)](Qt::ApplicationState state) {
                         if (!life.expired()) paused(state != Qt::ApplicationActive);
                     });
}

}  // namespace services
