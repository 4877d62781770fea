/*
 * Runs all tests under one headless Qt application, with the process prepared before that
 * application exists.
 */
#include <gmock/gmock.h>

#include <QGuiApplication>

#include "engine/stage.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::Stage::prepare_process(engine::Stage::Mode::headless);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
