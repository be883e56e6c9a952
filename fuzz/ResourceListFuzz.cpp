// The lists of downloadable pictures, which come from a web server.

#include "props/catalog/ResHelper.h"
#include "props/catalog/ResTool.h"
#include "support/FuzzInput.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResTool tool(ResType::ProgramBackground, ResFrom::Downloaded);
    const QString list = tool.getFolder() + ResHelper::resListFile(ResType::ProgramBackground);
    QDir().mkpath(tool.getFolder());
    QFile file(list);
    const QByteArray content = FuzzInput(data, size).rest();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write the list");
    file.close();

    tool.load();
    // A name from the list decides where a download is saved: it must stay inside the list's folder.
    const QString folder = QDir::cleanPath(tool.getFolder()) + '/';
    for (const ResItem& item : tool.getItems()) {
        if (!QDir::cleanPath(item.path).startsWith(folder))
            qFatal("an item leads out of its folder: %s", qPrintable(item.path));
        item.getName("zh_chs");
    }
    return 0;
}
