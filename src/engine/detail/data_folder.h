#pragma once

#include <QCoreApplication>
#include <QString>
#include <string_view>

namespace engine::detail {

inline QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A file of the folder "data", which lies beside the program.
inline QString data_path(std::string_view file) {
    static const QString folder = QCoreApplication::applicationDirPath() + "/data/";
    return folder + to_qt(file);
}

}  // namespace engine::detail
