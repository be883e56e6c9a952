# The four skins are one style sheet in four colourings.

# window: backgrounds; frame: borders; handle: splitters and soft highlights; pane: tab pages;
# accent: focus and ticks, dark enough for white on it; bar: progress, light enough for text on it;
# stage: what the sign is shown on.
function(lumetra_add_skin number window frame handle pane accent bar stage)
    foreach(color window frame handle pane accent bar stage)
        set(${color} "rgb(${${color}})")
    endforeach()
    set(text "rgb(2,65,132)")
    set(faded "rgb(140,150,163)")
    set(dead "rgb(241,243,245)")
    set(deadFrame "rgb(203,209,217)")
    configure_file(qss/skin.qss.in qss/pc/pc${number}.qss)
endfunction()

#                  window      frame       handle      pane        accent     bar         stage
lumetra_add_skin(1 232,241,252 111,156,207 196,214,236 245,249,254 44,114,196 140,188,242 158,174,196)
lumetra_add_skin(2 250,231,233 252,200,204 251,186,191 254,245,246 204,66,98  248,158,174 196,170,175)
lumetra_add_skin(3 227,245,224 187,230,177 186,230,178 244,251,242 46,134,62  138,212,130 160,184,160)
lumetra_add_skin(4 213,240,255 151,218,255 149,218,253 238,249,255 0,124,190  108,200,248 146,180,200)

configure_file(qss/skins.qrc.in qss/skins.qrc)
target_sources(lumetra_resources PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/qss/skins.qrc)
