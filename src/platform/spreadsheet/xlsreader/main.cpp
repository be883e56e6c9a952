// lumetra-xls PATH: reads the first sheet of the old binary workbook at PATH and writes what it found to its
// standard output (platform/spreadsheet/XlsAnswer.h). The program starts it for every such workbook, so that
// the parsing library's faults on a crafted file end here, in a process of their own.

#include "platform/spreadsheet/xlsreader/XlsParser.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s workbook.xls\n", argv[0]);
        return 2;
    }
    const QByteArray answer = encodeXlsAnswer(parseXls(QFile::decodeName(argv[1])));
    QFile out;
    return out.open(stdout, QIODevice::WriteOnly) && out.write(answer) == answer.size() && out.flush() ? 0
                                                                                                       : 1;
}
