#pragma once

#include <memory>

#include "engine/http.h"

class QNetworkAccessManager;

namespace engine {

// Real HTTP, with every reply bounded in size and time.
class Network : public Transport {
public:
    static constexpr int largest_reply = 1 << 20;

    explicit Network(int timeout_ms = 10'000);
    ~Network() override;

    void get(const std::string& url, std::function<void(Reply)> done) override;
    // Lets the requests that are under way finish, for at most that long.
    void wait_until_idle(int limit_ms);

private:
    int timeout_ms_;
    int under_way_ = 0;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace engine
