#pragma once

// The XML sections of the configuration, which the card's documents and the project file share.

#include "screen/codec/XmlFields.h"
#include "screen/config/CardConfig.h"

#include <QVector>

/// What a section holds besides the settings.
enum SectionExtra {
    /// The values that only the card sets.
    CardReports = 0x1,
    /// The point tables of the module.
    PointTables = 0x2,
};

struct ConfigSection
{
    const char* tag;
    ConfigGroup group;
    void (*layOut)(XmlFields& fields, CardConfig& config, int extras);

    /// Appends the section's element to \a parent.
    void write(QDomElement& parent, CardConfig config, int extras) const;
    /// Takes all values of \a element that are sound, and returns the tags of the others.
    QStringList read(const QDomElement& element, CardConfig& config) const;
};

const QVector<ConfigSection>& configSections();
/// Null when no section has the tag.
const ConfigSection* findConfigSection(const QString& tag);
