#pragma once

#include "engine/controller.h"

// The packages that raise a dragon or the hero by one step. Each family is one window, which takes the names of the
// member that it shows. They only present: the purchaser checks and grants.
namespace menu {

class DragonPackageWindow : public engine::Controller {
public:
    explicit DragonPackageWindow(engine::Widget window);

    // Dragon 1 to 6.
    void callPackageWin9(int dragon);

private:
    void show_step() const;
    std::string product() const;

    engine::Widget txt_Dra_Step = widget("txt_step");
    engine::Widget close_ = widget("close");
    engine::Widget buy_ = widget("buy");
    int dragon_ = 1;
};

// The twenty job packages, and the packages of the four awakening bands after them.
class gagsung_con : public engine::Controller {
public:
    explicit gagsung_con(engine::Widget root);

    // The package that reaches step 1 to 20.
    void callPackageWin10(int step);
    // The hero's next step, as a package of band 1 to 4.
    void openWin(int band);

private:
    void setPackage(int band, std::int64_t step) const;
    void sell(std::string product, int button_number);

    engine::Widget win_package = widget("win_package");
    engine::Widget close_ = widget("close");
    engine::Widget buy_ = widget("buy");
    std::string product_;
};

}  // namespace menu
