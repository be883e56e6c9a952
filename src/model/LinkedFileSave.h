#pragma once

#include <functional>
#include <vector>

/// One project save, as the files that pages keep beside the project file see it. A project that goes to
/// another file than its own must leave the files of the one it came from alone, since that file still names
/// them: each page then takes a copy of its own. Should the project file not be written after all, what the
/// pages changed for it is taken back, so that nothing points at files that no saved project names.
class LinkedFileSave
{
public:
    explicit LinkedFileSave(bool toAnotherFile)
        : m_toAnotherFile(toAnotherFile)
    {
    }
    LinkedFileSave(const LinkedFileSave&) = delete;
    LinkedFileSave& operator=(const LinkedFileSave&) = delete;

    /// Whether the project is saved into another file than the one it was loaded from or last saved to.
    bool toAnotherFile() const { return m_toAnotherFile; }

    /// \a undo runs should the save fail, after those registered later.
    void onFailure(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }
    /// Takes back everything that was registered, latest first; the save is over.
    void fail();

private:
    bool m_toAnotherFile;
    std::vector<std::function<void()>> m_undo;
};
