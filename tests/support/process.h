#pragma once

#include <QCoreApplication>
#include <QProcess>

// One of the programs in the build folder.
inline QString program(const QString& name) {
    return QCoreApplication::applicationDirPath() + "/" + name;
}

// A child process that does not outlive the test.
class Process : public QProcess {
public:
    Process(const QString& file, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        setProcessEnvironment(environment);
        start(file, arguments);
    }
    ~Process() override {
        terminate();
        if (!waitForFinished(5000)) kill();
        waitForFinished();
    }

    // Empty if it ends, or stays silent for a minute.
    std::string next_line() {
        while (!canReadLine() && waitForReadyRead(60'000)) {
        }
        return readLine().trimmed().toStdString();
    }
};
