#include "model/LinkedFileSave.h"

#include <utility>

void LinkedFileSave::fail()
{
    std::vector<std::function<void()>> undo = std::exchange(m_undo, {});
    for (auto step = undo.rbegin(); step != undo.rend(); ++step)
        (*step)();
}
