#pragma once

// The names of the receiving cards' parameters, which their JSON and the project file share.

#include "screen/config/RecvCardConfig.h"

template <typename Fields>
void layOutFpgaBasic(Fields& fields, FpgaParams& fpga)
{
    fields.field("Refresh", fpga.refresh);
    fields.field("RefreshMul", fpga.refreshMul);
    fields.group("RefreshMulRange", [&](Fields& range) {
        range.field("Min", fpga.refreshMulMin);
        range.field("Max", fpga.refreshMulMax);
    });
    fields.field("GrayLevel", fpga.grayLevel);
    fields.field("LuminanceLevel", fpga.luminanceLevel);
    fields.field("ClockFrequency", fpga.clockFrequency);
    fields.group("ClockFreRange", [&](Fields& range) {
        range.field("Min", fpga.clockFreMin);
        range.field("Max", fpga.clockFreMax);
    });
    fields.field("PriorityMode", fpga.priorityMode);
    fields.field("RGBGroupType", fpga.rgbGroupType);
    fields.field("OneRVRange", fpga.oneRvRange);
    fields.field("MinOE", fpga.minOe);
    fields.field("ValidLuminance", fpga.validLuminance);
}

template <typename Fields>
void layOutFpgaAdvanced(Fields& fields, FpgaParams& fpga)
{
    fields.field("Gamma", fpga.gamma);
    fields.group("ColorCorrection", [&](Fields& correction) {
        correction.field("RedCorrection", fpga.redCorrection);
        correction.field("GreenCorrection", fpga.greenCorrection);
        correction.field("BlueCorrection", fpga.blueCorrection);
    });
    fields.field("DutyCycle", fpga.dutyCycle);
    fields.field("Phase", fpga.phase);
    fields.field("AfterglowPolarity", fpga.afterglowPolarity);
    fields.field("OutputMode", fpga.outputMode);
    fields.field("LineBlank", fpga.lineBlank);
}

template <typename Fields>
void layOutRecvCardGrid(Fields& fields, RecvCardLayout& layout)
{
    fields.group("RecvCardRowColCnt", [&](Fields& count) {
        count.field("RowCnt", layout.rows);
        count.field("ColCnt", layout.columns);
    });
    fields.field("RecvCardPos", layout.positions);
}
