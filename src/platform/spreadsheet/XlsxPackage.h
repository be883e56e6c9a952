#pragma once

// The container of an Office Open XML workbook: a zip archive of XML parts that refer to each other.

#include <QString>
#include <QXmlStreamAttributes>

#include <memory>
#include <vector>

/// An element of a part, named without its prefix. Unlike QDomElement it keeps text that is only white
/// space, and a missing child is an empty element, so that look-ups can be chained.
struct XlsxElement
{
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<XlsxElement> children;

    bool exists() const { return !name.isEmpty(); }
    const XlsxElement& operator[](const char* childName) const;
    const XlsxElement& childAt(int index) const;

    QString attribute(const char* key) const;
    int integer(const char* key, int fallback = 0) const;
    double number(const char* key, double fallback = 0) const;
    bool flag(const char* key, bool fallback = false) const;
};

class XlsxPackage
{
public:
    struct Relation
    {
        QString id;
        QString kind; ///< The last word of the relation's type, such as "styles".
        QString part;
    };

    explicit XlsxPackage(const QString& path);

    /// False once the archive, or any part that was asked for, has turned out missing or damaged.
    bool isSound() const { return m_sound; }

    XlsxElement read(const QString& part);

    /// What \a part refers to; the empty name stands for the package itself.
    std::vector<Relation> relationsOf(const QString& part);

    /// The first part of that kind; an empty element, and no damage, when there is none.
    XlsxElement readRelated(const std::vector<Relation>& relations, const char* kind);

private:
    QByteArray unpack(const QString& part);

    std::unique_ptr<void, int (*)(void*)> m_zip;
    bool m_sound;
};

/// Names of the custom document properties that keep what the format cannot say exactly.
namespace XlsxProperty {

/// The writing library rounds widths to sevenths of a character, which is more than a pixel.
inline QString columnWidth(int column)
{
    return QStringLiteral("Width of column %1").arg(column + 1);
}

/// Tells borders that are black on purpose from those that are black for want of a colour.
constexpr char BlackGrid[] = "Black grid";

} // namespace XlsxProperty

constexpr double XlsxMaxColumnWidth = 255;
