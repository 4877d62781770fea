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

// quorvel-server serving that folder on a free loopback port, as an operator would run it.
class ServerProcess : public Process {
public:
    explicit ServerProcess(const std::string& folder, const QStringList& options = {})
        : Process(::program("quorvel-server"),
                  QStringList{"--data", QString::fromStdString(folder), "--port", "0"} + options) {
        const std::string line = next_line();
        const auto address = line.find("http://");
        if (address == std::string::npos) throw std::runtime_error("quorvel-server said: " + line);
        url = line.substr(address);
    }

    std::string url;  // http://127.0.0.1:PORT, as it printed it
};
