#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/signal.h"

namespace services {

// What the game asks of the phone that it runs on.
class Device {
public:
    virtual ~Device() = default;

    // Whether there is a network at all; it says nothing of whether the server answers.
    virtual bool reachable() const = 0;
    virtual std::string ip_address() const = 0;
    virtual std::string id() const = 0;
    virtual bool is_installed(const std::string& package) const = 0;
    // An http or https address in the browser, or a store link in the store. Anything else opens nothing.
    virtual void open_link(const std::string& url) = 0;
    // While the game is open the screen does not go dark.
    virtual void keep_screen_awake() = 0;

    // True when the player leaves for another app, false when they come back.
    engine::Signal<bool> paused;
};

// Of the running game.
Device& device();

bool is_web_link(const std::string& url);
// Of a package's page in the store.
std::string store_link(const std::string& package);

// The stand-in: a desktop has no apps to look for, and a test wants to say what the answers are.
class LocalDevice : public Device {
public:
    bool reachable() const override { return online && (!has_network_ || has_network_()); }
    std::string ip_address() const override { return address; }
    std::string id() const override { return device_id; }
    bool is_installed(const std::string& package) const override { return installed.contains(package); }
    void open_link(const std::string& url) override;
    void keep_screen_awake() override;

    // Takes the address, the id, the browser, the screen saver and the pauses from this machine. With `remote_server`
    // the machine's network counts too; the local server is reachable without one.
    void use_desktop(bool remote_server);

    bool online = true;
    std::string address = "127.0.0.1";
    std::string device_id = "0000000000000000";
    std::set<std::string> installed;
    // The link last asked for, also one that a desktop cannot open, such as a store page.
    std::string last_link;
    std::function<void(const std::string&)> browser;
    bool screen_kept_awake = false;
    // A store link was opened, for that package.
    engine::Signal<std::string> market_opened;
    // A link was asked for whose address is not set, so there is nowhere to go.
    engine::Signal<> unset_link;

private:
    std::function<bool()> has_network_;
    std::function<void()> hold_screen_saver_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace services
