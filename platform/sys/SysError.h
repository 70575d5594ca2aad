#pragma once
// Failures of the file and process layer, with a number (the run-time error
// numbers callers know: 53 file not found, 70 permission denied, 75 path/file
// access error, 76 path not found) and a Turkish text.

#include <QString>
#include <stdexcept>

namespace sys {

class SysError : public std::runtime_error {
public:
    SysError(int number, const QString& text)
        : std::runtime_error(text.toStdString()), number_(number), text_(text) {}
    int number() const { return number_; }
    const QString& text() const { return text_; }

    static constexpr int FileNotFound = 53;
    static constexpr int PermissionDenied = 70;
    static constexpr int PathFileAccess = 75;
    static constexpr int PathNotFound = 76;

private:
    int number_;
    QString text_;
};

}  // namespace sys
