#pragma once

#include <QFile>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>

namespace quorel {

// File names cross between the windows and the engine in the program's 8-bit form of
// them (platform/Paths.h): UTF-8 on Windows, elsewhere the bytes the system's file
// functions take; nothing else converts them.
inline std::string ToNative8Bit(const QString& text)
{
#ifdef _WIN32
    return text.toStdString();
#else
    return QFile::encodeName(text).toStdString();
#endif
}

inline QString FromNative8Bit(std::string_view bytes)
{
#ifdef _WIN32
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
#else
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
#endif
}

// A value from the log as the windows show it: byte for byte, as the listing shows
// references (a log names no character set).
inline QString LogText(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Text that is UTF-8 whatever the system: a directory's names.
inline QString Utf8Text(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::filesystem::path ToPath(const QString& text)
{
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(ToNative8Bit(text));
#endif
}

inline QString FromPath(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return FromNative8Bit(path.native());
#endif
}

}  // namespace quorel
