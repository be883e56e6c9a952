#pragma once

#include "model/ILedObj.h"

/// The root of the tree, and its file; docs/project-file.md describes the format.
class LedProject : public ILedObj
{
public:
    LedProject();

    LedObjType getType() const override { return LedObjType::Project; }
    std::unique_ptr<ILedObj> clone() const override;

    /// On failure the old file, the path and the modified flag stay as they were.
    [[nodiscard]] bool saveToFile(const QString& path);
    /// Appends the file's groups to the present ones. On failure the tree is unchanged and the path empty.
    [[nodiscard]] bool loadFromFile(const QString& path);
    /// Where the project was last loaded from or saved to.
    const QString& getFilePath() const { return m_path; }
    /// Takes the groups, the path and the version of \a other, which is left empty, in place of its own.
    /// Loading into a second project first lets a file that cannot be read leave this one as it was.
    void replaceBy(LedProject& other);
    /// The next save must ask for a file, as for a new project.
    void forgetFilePath() { m_path.clear(); }

    /// True from the start, and cleared only by a successful save.
    bool isModified() const { return m_modified; }
    void setModified() override { m_modified = true; }

    /// Follows the first children down to a group, screen, program or window, making what is missing, and
    /// returns that object. Any other \a type gives a text page, which replaces the pages of a window that
    /// starts with another kind.
    ILedObj* ensureDefaultObj(LedObjType type);

    void saveProperties(QDomElement& element) const override;
    bool loadProperty(const QDomElement&) override { return false; }

protected:
    void loadAttributes(const QDomElement& element) override;

private:
    QString m_path;
    int m_version = 1;
    bool m_modified = true;
};
