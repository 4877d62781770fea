#include "settings/coupon_window.h"

#include <fmt/core.h>

#include <array>

#include "base/text.h"
#include "core/request.h"
#include "core/sound_manager.h"
#include "player/keys.h"
#include "settings/coupon_gifts.h"
#include "shop/goods_text.h"

namespace options {
namespace {

constexpr std::string_view unknown_code = "등록되지 않은 쿠폰입니다!";
// What a look-up or a use of windows 1 and 4 answers for a code that was spent already.
constexpr std::string_view spent_reply = "used";
constexpr std::string_view spent_code = "이미 사용한 쿠폰입니다!";
constexpr std::string_view bad_amount = "쿠폰을 사용할 수 없습니다.";
// A reply in no form that a window knows: an error page, say. Nothing is granted, and the code is not spent.
constexpr std::string_view unreadable_reply = "쿠폰 정보를 확인하지 못했습니다.\n잠시 후 다시 시도해 주세요.";

enum class Style {
    record,  // a look-up tells the gift, and a second request spends the code
    event,   // one request spends the code and answers a short word
    vip,     // one request spends the code and tells the gift
};

// The server's message names the full amounts, so a gift that a limit cut short tells what it added instead.
std::string told(const std::string& message, const shop::Shortfalls& cut) {
    return cut.empty() ? message : shop::what_fitted(cut);
}

}  // namespace

struct CouponWindow::Kind {
    Style style;
    std::string_view endpoint;
    std::string_view use_endpoint;
    std::string_view period_endpoint;
    std::string_view period_label;
    std::string_view campaign;
    std::string_view campaign_once_opened;

    static const Kind& of(int number) {
        static constexpr std::array<Kind, 5> kinds = {{
            {Style::record, "quorvel_coupon_n_select.php", "quorvel_coupon_use_n.php", "quorvel_chk_hungry_indis.php",
             "txt_indis_coupon_period", "인디게임S", "인디게임S"},
            {Style::event, "quorvel_coupon_top10.php", "", "quorvel_chk_hungry.php", "txt_coupon_period", "예약 TOP10",
             "예약 TOP10"},
            {Style::event, "quorvel_coupon3_2.php", "", "quorvel_chk_hungry2.php", "txt_coupon_period2",
             "헝그리앱 사전예약", "헝그리앱"},
            {Style::record, "quorvel_coupon_n2_select.php", "quorvel_coupon_use_n2.php"},
            {Style::vip, "quorvel_coupon_vip.php"},
        }};
        return kinds.at(number - 1);
    }
};

CouponWindow::CouponWindow(engine::Widget root, int number, engine::Widget page, core::AlertBox alert)
    : Controller(root), number_(number), kind_(Kind::of(number)), alert_(std::move(alert)) {
    const std::string suffix = number == 1 ? "" : std::to_string(number);
    window_ = widget("setting_coupon_box_window" + suffix);
    txt_input = window_.child("txt_input" + suffix);
    txt_alert_message = window_.child("txt_alert_message" + suffix);
    if (!kind_.period_label.empty()) period_ = page.child(kind_.period_label);

    on_click(page.child("coupon_bt" + suffix), &CouponWindow::open);
    on_click("setting_coupon_box_okBt" + suffix, [this] {
        // A second look-up before the first has spent the code would grant it twice.
        if (!redemption_.running()) redemption_ = coupon_Click();
    });
    on_click("setting_coupon_box_cancleBt" + suffix, [this] {
        core::play_button_sound();
        window_.hide();
    });
}

engine::Routine CouponWindow::check_period(bool to_open) {
    if (!period_) co_return;
    const auto reply = co_await core::Request(kind_.period_endpoint).send();
    if (reply) {
        period_.set_visible(*reply != "0");
        period_.set_text(
            fmt::format("{} 쿠폰 유효기간\n{}", to_open ? kind_.campaign_once_opened : kind_.campaign, *reply));
    }
    if (!to_open) co_return;
    if (!reply) co_return refuse_to_open(core::no_network_text);
    if (*reply == "0") co_return refuse_to_open("현재 사용기간이 아닙니다.");
    core::play_button_sound();
    window_.show();
}

void CouponWindow::open() {
    if (!period_) {
        core::play_button_sound();
        window_.show();
    } else if (core::online()) {
        check_period(true);
    } else {
        refuse_to_open(core::no_network_text);
    }
}

void CouponWindow::refuse_to_open(std::string_view reason) {
    window_.hide();
    alert_.refuse(reason);
}

engine::Routine CouponWindow::coupon_Click() {
    const std::string code = txt_input.text();
    if (!core::online()) co_return refuse(core::no_network_text);
    if (code.empty()) co_return refuse("쿠폰번호를 입력하세요!");

    core::Request request(kind_.endpoint);
    request.add_text(kind_.style == Style::event ? "coupon" : "couponID", code);
    if (kind_.style != Style::record) request.add("name", keys::gameID.get());
    const auto reply = co_await request.send();
    if (!reply) co_return refuse(core::no_network_text);
    switch (kind_.style) {
        case Style::record: co_await answer_record(code, *reply); co_return;
        case Style::event: co_return answer_event(*reply);
        case Style::vip: co_return answer_vip(*reply);
    }
}

engine::Routine CouponWindow::answer_record(std::string code, std::string reply) {
    if (reply == spent_reply) co_return refuse(spent_code);
    if (reply == "false") co_return refuse(unknown_code);
    enum { userID, message, contents, amount, field_count };
    const auto fields = base::split_dropping_empty(reply);
    if (fields.size() < field_count) co_return refuse(unreadable_reply);

    // The first window's codes are public.
    const bool personal = number_ != 1;
    const std::string id = keys::gameID.get();
    if (personal && fields[userID] != id) co_return refuse(id + " 님의 쿠폰이 아닙니다.");
    const auto grant = (personal ? personal_gift : numbered_gift)(fields[contents], fields[amount]);
    if (!grant) co_return refuse(bad_amount);

    // Another game may have spent the code since it was looked up. Only a plain answer of that withholds the gift:
    // a use that fails or is never answered still grants, so that a bad network costs the player nothing.
    core::Request use(kind_.use_endpoint);
    use.add_text("couponID", code).add("userID", id);
    const auto used = co_await use.send();
    if (used == spent_reply) co_return refuse(spent_code);
    accept(told(fields[message], (*grant)()));
}

void CouponWindow::answer_event(const std::string& reply) {
    if (reply == "c") return refuse(unknown_code);
    if (reply == "d") return refuse("동일쿠폰은 한번만 사용가능합니다!");
    if (reply == "a") return refuse(spent_code);
    const auto gift = event_gift(number_, reply);
    if (!gift) return refuse(unreadable_reply);
    accept(gift->grant());
}

void CouponWindow::answer_vip(const std::string& reply) {
    if (reply == "c") return refuse("VIP 회원이 아닙니다!");
    if (reply == "a") return refuse("사용기간이 만료되었거나, 이미 사용하셨습니다!");
    enum { message, contents, amount, field_count };
    const auto fields = base::split_dropping_empty(reply);
    if (fields.size() < field_count) return refuse(unreadable_reply);
    const auto grant = vip_gift(fields[contents], fields[amount]);
    if (!grant) return refuse(bad_amount);
    accept(told(fields[message], (*grant)()));
}

void CouponWindow::accept(std::string_view message) {
    core::play_button_sound();
    txt_alert_message.set_text(message);
}

void CouponWindow::refuse(std::string_view message) {
    core::refuse(txt_alert_message, message);
}

use_coupon::use_coupon(engine::Widget page) : Controller(page) {
    on_click(coupon_bt, &use_coupon::show_panel, true);
    on_click("closeCouponWin", [this] { after(0.3, [this] { show_panel(false); }); });
}

void use_coupon::show_panel(bool shown) {
    coupon_win.set_visible(shown);
    coupon_bt.set_visible(!shown);
}

}  // namespace options
