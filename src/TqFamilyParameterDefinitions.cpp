/*
 * Describes the built-in stair parameters in a table of constant rows, makes one getter per row
 * and calls the getters while the library loads. A row is only data: the getter macro ties it to a
 * function name, and the registration objects at the end call those functions, which creates the
 * definitions. A parameter therefore appears three times, as row, getter and registration, and the
 * three lists run in the same order. No parameter value is read or computed here.
 */
#include "src/TqFamilyParameterDefinitions.h"

#include "src/BuiltInParameterDefinition.h"
#include "src/LoadOrder.h"

namespace {
using tq::BuiltInParameterKind;
using tq::BuiltInParameterRow;

// Handed to every getter below together with its row. The row adds __LINE__, its own line in this
// source, so moving a row changes that number and nothing else in it.
constexpr const char* kUnit = "TqFamilyParameterDefinitions";

// One row per definition, in registration order.
const BuiltInParameterRow kTqStairLandingThickness{__LINE__, L"F8972231-5D8B-41CE-BCCC-E1AAFFE89212", L"Stair Landing Thickness", L"平台结构深度", L"构造尺寸", L"楼梯平台结构深度", BuiltInParameterKind::Length};
// Values go by position: source line, GUID, English text, Chinese text, group text, an optional
// longer Chinese text, kind. This row is a length in the group 构造尺寸 (construction dimensions). The
// texts are all wide string literals, so two of them swapped by mistake would still compile.
const BuiltInParameterRow kTqStairFlightsThickness{__LINE__, L"5CF8A54D-3D2E-49FA-B715-DB3AF6757A23", L"Stair Flights Thickness", L"梯段结构深度", L"构造尺寸", L"楼梯梯段结构深度", BuiltInParameterKind::Length};
// The group changes to 尺寸标注 (dimensions) although the kind is still Length: group and kind are
// chosen independently.
const BuiltInParameterRow kTqStairRiserHeight{__LINE__, L"A4F5A935-9430-48BF-A43F-31C68E872587", L"Stair Riser Height", L"踢面高度", L"尺寸标注", L"楼梯踢面高度", BuiltInParameterKind::Length};
// The one row of kind Custom; its Chinese text calls it stair contour data. The null before the
// kind means that no longer text is given, as in most rows below.
const BuiltInParameterRow kTqStairContour{__LINE__, L"276D72B7-F4BF-43C7-8187-DD8C80FEAFF1", L"Stair Contour", L"楼梯轮廓数据", L"", nullptr, BuiltInParameterKind::Custom};
const BuiltInParameterRow kTqStairPedalExtend{__LINE__, L"3E715352-D675-4710-9888-812DFBC569C0", L"Pedal Extend", L"踏板前缘", L"构造尺寸", nullptr, BuiltInParameterKind::Length};
// The one ValueList row. It names the parameter, the joint between riser and tread, but lists none
// of its choices.
const BuiltInParameterRow kTqStairPedalKickJoinType{__LINE__, L"E727FB7E-3A19-4245-B5CA-0A4E92065DE8", L"Pedal Kick Join Type", L"踢面与踏板连接", L"踢面设置", nullptr, BuiltInParameterKind::ValueList};
const BuiltInParameterRow kTqStairFlightWidth{__LINE__, L"3EEE6A2D-F944-43C3-958A-0DE77566A2E4", L"PD- Flight Width", L"梯段宽度", L"尺寸标注", nullptr, BuiltInParameterKind::Length};
// The Chinese text counts risers (踢面数), while the identifier and the English text speak of steps.
// The total count and the drawn count differ in the same way, and all three are separate
// definitions.
const BuiltInParameterRow kTqStairFlightStepCount{__LINE__, L"8D18C37C-9789-476B-B535-DF324BE217D7", L"PD - Flight Step Count", L"踢面数", L"尺寸标注", nullptr, BuiltInParameterKind::Number};
const BuiltInParameterRow kTqStairTotalStepsCount{__LINE__, L"AE70AB76-E6F8-47AD-9BE7-2F92FD675AB4", L"PD - Total Steps Count", L"踢面总数", L"尺寸标注", nullptr, BuiltInParameterKind::Number};
// Integer, where the counts directly before and after it are Number. These are distinct kinds, so
// exchanging them alters the definition even if the values are whole numbers either way.
const BuiltInParameterRow kTqStairMaxStepNumber{__LINE__, L"B25D45D9-DC7A-46E3-A44C-F902D19638BD", L"PD - Stair Max Step Number", L"最大踏步编号", L"", nullptr, BuiltInParameterKind::Integer};
const BuiltInParameterRow kTqStairDrawnStepCount{__LINE__, L"491A182D-BDFF-4923-A2DD-EFFB9147AD9D", L"PD - Stair Drawn Max Step Number", L"已绘制踢面数", L"尺寸标注", nullptr, BuiltInParameterKind::Number};
// This row, the beam row after it and kTqStairFlightsTopHeight carry the same Chinese text 顶部相对高度
// and the same group 定位属性 (positioning). GUID and English text set them apart, so code should pick
// one by its getter and not by the Chinese text.
const BuiltInParameterRow kTqStairLandingRelativeHeight{__LINE__, L"852AA287-123C-4CA6-A227-0B4155279224", L"PD - Landing Relative Height", L"顶部相对高度", L"定位属性", nullptr, BuiltInParameterKind::Length};
const BuiltInParameterRow kTqStairBeamRelativeHeight{__LINE__, L"925DB812-9A42-4CFC-8A30-358432D28A07", L"PD - Beam Relative Height", L"顶部相对高度", L"定位属性", nullptr, BuiltInParameterKind::Length};
// Shares the short text 顶部踏步编号 with kTqStairFlightsTopRiserNumber. The longer text tells them
// apart, here 平台 (landing), there 梯段 (flight); without it the two would read alike in Chinese.
const BuiltInParameterRow kTqStairLandingTopStepNumber{__LINE__, L"6079277E-05DE-4534-885E-F258D532D464", L"PD - Stair Landing Top Step Number", L"顶部踏步编号", L"定位属性", L"平台顶部踏步编号", BuiltInParameterKind::Number};
// By the Chinese texts the bottom of a flight is numbered by riser (踢面) and the top, in the next
// row, by step (踏步).
const BuiltInParameterRow kTqStairFlightsBottomRiserNumber{__LINE__, L"DD4335A8-BC17-444B-9B97-0DB5B7B529CC", L"PD - Stair Flights Bottom Step Number", L"底部踢面编号", L"定位属性", L"梯段底部踢面编号", BuiltInParameterKind::Number};
const BuiltInParameterRow kTqStairFlightsTopRiserNumber{__LINE__, L"43863783-9024-4711-932C-FB2093661D44", L"PD - Stair Flights Top Step Number", L"顶部踏步编号", L"定位属性", L"梯段顶部踏步编号", BuiltInParameterKind::Number};
const BuiltInParameterRow kTqStairFlightsTopHeight{__LINE__, L"ADCE9D8B-944C-4F69-9643-E43D08F4B0DD", L"PD - Stair Flights Top Height", L"顶部相对高度", L"定位属性", nullptr, BuiltInParameterKind::Length};
// Step depth and actual step depth are two definitions with their own GUIDs, this one under 构造尺寸
// and the actual one under 尺寸标注. Nothing in the table derives one from the other.
const BuiltInParameterRow kTqStairStepDepth{__LINE__, L"2248D266-66AA-4F02-8D6F-658CFBEFE02A", L"PD - Step Depth", L"踏板深度", L"构造尺寸", nullptr, BuiltInParameterKind::Length};
const BuiltInParameterRow kTqStairActualStepDepth{__LINE__, L"8F5A9366-7D0A-44F8-A756-3FBAFB510558", L"PD - Actual Step Depth", L"实际踏板深度", L"尺寸标注", nullptr, BuiltInParameterKind::Length};
const BuiltInParameterRow kTqStairHeight{__LINE__, L"0E782449-C8AC-4B39-9E11-BD60AC44EC81", L"PD - Stair Height", L"楼梯高度", L"定位属性", nullptr, BuiltInParameterKind::Length};
// A length for the extension below the bottom of a riser, followed by two YesNo rows for starting
// and ending with a riser. The table holds no link that would let a flag switch the length on or
// off.
const BuiltInParameterRow kTqStairFlightsFirstRiserExtendHeight{__LINE__, L"2890B127-AD9F-4FCF-9870-189C9FBC95CA", L"PD - Extend Under Riser Bottom", L"延伸至踢面底部之下", L"定位属性", nullptr, BuiltInParameterKind::Length};
const BuiltInParameterRow kTqStairFlightsStartWithRiser{__LINE__, L"ACA59F3E-7A64-4ACC-AFAB-9E0A51DC7B3C", L"PD - Extend Under Riser Bottom", L"开始于踢面", L"定位属性", nullptr, BuiltInParameterKind::YesNo};
const BuiltInParameterRow kTqStairFlightsEndWithRiser{__LINE__, L"4DB74169-1ECB-4C9A-86F6-27502B0BB833", L"PD - Extend Under Riser Bottom", L"结束于踢面", L"定位属性", nullptr, BuiltInParameterKind::YesNo};
// From here on the rows describe a stair with two flights: 一跑 is the first, 二跑 the second, and
// paired values get one row each. The counts stand under 踏步约束 (step constraints), and so do the
// two extension lengths that close the table, with the 楼梯约束 (stair constraints) rows in between,
// so a group need not be contiguous.
const BuiltInParameterRow kTqUStyleStairFirstFlightStepsCount{__LINE__, L"47D67094-B518-4CE8-9FA7-E2ACC91D9016", L"PD - First Flight Steps Count", L"一跑个数", L"踏步约束", nullptr, BuiltInParameterKind::Number};
const BuiltInParameterRow kTqUStyleStairSecondFlightStepsCount{__LINE__, L"79B879BF-B330-4AC9-ABE2-219FBB34EAE4", L"PD - Second Flight Steps Count", L"二跑个数", L"踏步约束", nullptr, BuiltInParameterKind::Number};
const BuiltInParameterRow kTqUStyleStairStairWidth{__LINE__, L"7C0970D3-EE75-4EDF-9281-86C5F6347E1E", L"PD - Stair Width", L"梯间宽度", L"楼梯约束", nullptr, BuiltInParameterKind::Length};
// 梯井宽度 is the width of the open well between the flights, while 梯间宽度 in the row before is that of
// the whole stair enclosure. The two texts differ by a single character.
const BuiltInParameterRow kTqUStyleStairFlightsTqWidth{__LINE__, L"C48AB98B-DCDE-4DA4-8135-2BF985B15733", L"PD - Flights Tq Width", L"梯井宽度", L"楼梯约束", nullptr, BuiltInParameterKind::Length};
// 中间平台 is the intermediate landing. The landing at floor level, 楼层平台, has its own YesNo row and
// its own width below, so the two widths are separate values.
const BuiltInParameterRow kTqUStyleStairLandingWidth{__LINE__, L"E4E6D75B-9CD2-42B9-8A61-2C62D5FD2E30", L"PD - Landing Width", L"中间平台宽度", L"楼梯约束", nullptr, BuiltInParameterKind::Length};
const BuiltInParameterRow kTqUStyleStairHasFloorLanding{__LINE__, L"9C60B207-0308-45BD-B3DC-891BA7154E3D", L"PD -Has Floor Landing", L"创建楼层平台", L"楼梯约束", nullptr, BuiltInParameterKind::YesNo};
const BuiltInParameterRow kTqUStyleStairFloorLandingWidth{__LINE__, L"8187FF7F-0A6B-4F2E-B1CF-FBFA378FAE30", L"PD -Floor Landing Width", L"楼层平台宽度", L"楼梯约束", nullptr, BuiltInParameterKind::Length};
// 梯段等宽 means flights of equal width. The flag and the two widths after it are separate rows; the
// table neither copies one width to the other nor says which one leads.
const BuiltInParameterRow kTqUStyleStairSyncFlightWidth{__LINE__, L"73C873AF-D337-474D-B4B7-860D9AC4D82B", L"PD - Sync Flight Width", L"梯段等宽", L"楼梯约束", nullptr, BuiltInParameterKind::YesNo};
const BuiltInParameterRow kTqUStyleStairFirstFlightWidth{__LINE__, L"6D0A8467-B651-4766-91DA-8D66B2018FA3", L"PD - First Flight Width", L"一跑梯段宽度", L"楼梯约束", nullptr, BuiltInParameterKind::Length};
const BuiltInParameterRow kTqUStyleStairSecondFlightWidth{__LINE__, L"EF4FC0C2-6249-41F4-9E75-45A8B4E0A851", L"PD - Second Flight Width", L"二跑梯段宽度", L"楼梯约束", nullptr, BuiltInParameterKind::Length};
const BuiltInParameterRow kTqUStyleStairFirstFlightExtendLength{__LINE__, L"AF80A176-716F-44AA-ADB9-9A7E7042CB44", L"PD - First Flight Extend Length", L"一跑伸出距离", L"踏步约束", nullptr, BuiltInParameterKind::Length};
// A new row goes after this one if the existing creation order is to stay as it is; a row in the
// middle, registered in the matching place, would move everything behind it back by one.
const BuiltInParameterRow kTqUStyleStairSecondFlightExtendLength{__LINE__, L"F88860F1-ABE4-4363-8970-810807B5E388", L"PD - Second Flight Extend Length", L"二跑伸出距离", L"踏步约束", nullptr, BuiltInParameterKind::Length};
}  // namespace

// Defines GetParamDef_TqStairLandingThicknessBuiltInParameter, which the first registration calls:
// the second argument becomes the middle of the function name. A misspelt name therefore fails to
// compile at the registration, but a wrong row as third argument would compile and give the getter
// another parameter's data. The rows are private to this source file, so other code reaches them
// only through the getters.
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairLandingThickness, kTqStairLandingThickness)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairFlightsThickness, kTqStairFlightsThickness)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairRiserHeight, kTqStairRiserHeight)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairContour, kTqStairContour)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairPedalExtend, kTqStairPedalExtend)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairPedalKickJoinType, kTqStairPedalKickJoinType)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairFlightWidth, kTqStairFlightWidth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairFlightStepCount, kTqStairFlightStepCount)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairTotalStepsCount, kTqStairTotalStepsCount)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairMaxStepNumber, kTqStairMaxStepNumber)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairDrawnStepCount, kTqStairDrawnStepCount)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairLandingRelativeHeight, kTqStairLandingRelativeHeight)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairBeamRelativeHeight, kTqStairBeamRelativeHeight)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairLandingTopStepNumber, kTqStairLandingTopStepNumber)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairFlightsBottomRiserNumber, kTqStairFlightsBottomRiserNumber)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairFlightsTopRiserNumber, kTqStairFlightsTopRiserNumber)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairFlightsTopHeight, kTqStairFlightsTopHeight)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairStepDepth, kTqStairStepDepth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairActualStepDepth, kTqStairActualStepDepth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairHeight, kTqStairHeight)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairFlightsFirstRiserExtendHeight, kTqStairFlightsFirstRiserExtendHeight)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairFlightsStartWithRiser, kTqStairFlightsStartWithRiser)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqStairFlightsEndWithRiser, kTqStairFlightsEndWithRiser)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairFirstFlightStepsCount, kTqUStyleStairFirstFlightStepsCount)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairSecondFlightStepsCount, kTqUStyleStairSecondFlightStepsCount)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairStairWidth, kTqUStyleStairStairWidth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairFlightsTqWidth, kTqUStyleStairFlightsTqWidth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairLandingWidth, kTqUStyleStairLandingWidth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairHasFloorLanding, kTqUStyleStairHasFloorLanding)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairFloorLandingWidth, kTqUStyleStairFloorLandingWidth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairSyncFlightWidth, kTqUStyleStairSyncFlightWidth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairFirstFlightWidth, kTqUStyleStairFirstFlightWidth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairSecondFlightWidth, kTqUStyleStairSecondFlightWidth)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairFirstFlightExtendLength, kTqUStyleStairFirstFlightExtendLength)
TQ_BUILTIN_PARAMETER_GETTER(kUnit, TqUStyleStairSecondFlightExtendLength, kTqUStyleStairSecondFlightExtendLength)

namespace {
// Registration is each getter's first call, so the definitions are created
// in table order.
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairLandingThickness(GetParamDef_TqStairLandingThicknessBuiltInParameter());
// The constructor argument does the work: evaluating it calls the getter during load. Objects in
// one source file with the same load step are initialised from top to bottom, so this definition
// is created second, matching the second row.
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairFlightsThickness(GetParamDef_TqStairFlightsThicknessBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairRiserHeight(GetParamDef_TqStairRiserHeightBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairContour(GetParamDef_TqStairContourBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairPedalExtend(GetParamDef_TqStairPedalExtendBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairPedalKickJoinType(GetParamDef_TqStairPedalKickJoinTypeBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairFlightWidth(GetParamDef_TqStairFlightWidthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairFlightStepCount(GetParamDef_TqStairFlightStepCountBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairTotalStepsCount(GetParamDef_TqStairTotalStepsCountBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairMaxStepNumber(GetParamDef_TqStairMaxStepNumberBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairDrawnStepCount(GetParamDef_TqStairDrawnStepCountBuiltInParameter());
// Registered apart from the beam and flight top heights in spite of their common Chinese text,
// because each getter is bound to its own row.
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairLandingRelativeHeight(GetParamDef_TqStairLandingRelativeHeightBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairBeamRelativeHeight(GetParamDef_TqStairBeamRelativeHeightBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairLandingTopStepNumber(GetParamDef_TqStairLandingTopStepNumberBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairFlightsBottomRiserNumber(GetParamDef_TqStairFlightsBottomRiserNumberBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairFlightsTopRiserNumber(GetParamDef_TqStairFlightsTopRiserNumberBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairFlightsTopHeight(GetParamDef_TqStairFlightsTopHeightBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairStepDepth(GetParamDef_TqStairStepDepthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairActualStepDepth(GetParamDef_TqStairActualStepDepthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairHeight(GetParamDef_TqStairHeightBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairFlightsFirstRiserExtendHeight(GetParamDef_TqStairFlightsFirstRiserExtendHeightBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairFlightsStartWithRiser(GetParamDef_TqStairFlightsStartWithRiserBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqStairFlightsEndWithRiser(GetParamDef_TqStairFlightsEndWithRiserBuiltInParameter());
// The two-flight definitions start here, in the same load step as those above. This is the
// twenty-fourth entry in the table and in this list, so the twenty-three general stair definitions
// have been created before its getter runs.
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairFirstFlightStepsCount(GetParamDef_TqUStyleStairFirstFlightStepsCountBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairSecondFlightStepsCount(GetParamDef_TqUStyleStairSecondFlightStepsCountBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairStairWidth(GetParamDef_TqUStyleStairStairWidthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairFlightsTqWidth(GetParamDef_TqUStyleStairFlightsTqWidthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairLandingWidth(GetParamDef_TqUStyleStairLandingWidthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairHasFloorLanding(GetParamDef_TqUStyleStairHasFloorLandingBuiltInParameter());
// Registered unconditionally, like the floor landing flag before it: the flag's value is not
// consulted here.
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairFloorLandingWidth(GetParamDef_TqUStyleStairFloorLandingWidthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairSyncFlightWidth(GetParamDef_TqUStyleStairSyncFlightWidthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairFirstFlightWidth(GetParamDef_TqUStyleStairFirstFlightWidthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairSecondFlightWidth(GetParamDef_TqUStyleStairSecondFlightWidthBuiltInParameter());
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairFirstFlightExtendLength(GetParamDef_TqUStyleStairFirstFlightExtendLengthBuiltInParameter());
// Closes the list with the thirty-fifth definition, one for each row and getter. A getter left out
// of this list would create its definition only when something first called it, so its place in
// the order would depend on that caller.
DORVANE_LOAD_STEP(DORVANE_LOAD_STAIR_PARAMETERS) const zarn::BuiltInParameterDefinitionInitializer s_registerTqUStyleStairSecondFlightExtendLength(GetParamDef_TqUStyleStairSecondFlightExtendLengthBuiltInParameter());
}  // namespace
