/*
 * Two string constants hold the same three-page delivery report at two stages: the items laid out
 * on each page, and the words with their boxes in the resulting PDF. They share one geometry, with
 * 20 layout units to one PDF point, so the 12240x7920 page becomes 612x396 and an item at x 600
 * has its word at xMin 30. A change to a position, text, font or row height in the layout
 * therefore normally shows up in both, and the two need to be updated together. The totals also
 * tie the pages together: the group sums 18,517.50 and 266,652.00 add up to 285,169.50, as do the
 * page totals 67,897.50, 217,272.00 and 0.00.
 */
#pragma once
// What the report of ReportGoldenTest showed when it was recorded: its display list and the words of its PDF.
namespace report::golden {

// Each line after the first gives page, section/item, kind and box. Being a raw string, it takes
// line breaks and spaces literally, the \r\n in Label28 stays as four visible characters, and a
// note inside would become data. Rows push down what follows: in A004 the wrapped Text22 grows
// from 240 to 474, so Shape5 and Line11 grow by the same 234, from 400 to 634, and the next row
// starts at 2860+634=3494. The final r restarts at 0 for the second partner and runs on across the
// page break to r15. Mean is the 285,169.50 total over 21 lines, 13,579.50.
inline constexpr const char* kDisplayList = R"(pages 3 size 12240x7920 title 出貨明細
1 Section4/RH1 k0 R(600,100,10000,330) [出貨明細 報表] 標楷體,14,b a1 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section2/Label1 k0 R(1800,460,5000,405) [出貨明細] 標楷體,18, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section2/LP202 k0 R(9100,560,780,240) [頁次：] 標楷體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section2/LP203 k0 R(9900,560,300,240) [1] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section2/LP204 k0 R(10200,560,180,240) [/] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section2/LP205 k0 R(10380,560,300,240) [3] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section2/Image1 k3 R(600,460,1000,700) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i40x30 r0
1 Section2/Shape20 k2 R(7000,940,4000,60) [] 新細明體,9, a0 w1 f1 p15 cff1414c8 Fffc81e1e i- r0
1 Section2/Line1 k1 L(600,1320,11400,1320) [] 新細明體,9, a0 w1 f0 p30 cff008000 Fff000000 i- r0
1 GH/Partner k0 R(600,1360,4000,280) [甲公司] 標楷體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Shape5 k2 R(600,1660,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Line11 k1 L(2550,1660,2550,2060) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text21 k0 R(675,1750,1815,240) [A001] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text22 k0 R(2640,1750,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text23 k0 R(5700,1750,1800,240) [1,234.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text24 k0 R(7600,1750,1500,240) [2024/05/04] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text25 k0 R(9200,1750,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r0
1 Section1/Shape5 k2 R(600,2060,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Line11 k1 L(2550,2060,2550,2460) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text21 k0 R(675,2150,1815,240) [A002] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text22 k0 R(2640,2150,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text23 k0 R(5700,2150,1800,240) [2,469.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text24 k0 R(7600,2150,1500,240) [2024/05/05] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text25 k0 R(9200,2150,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r1
1 Section1/Shape5 k2 R(600,2460,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Line11 k1 L(2550,2460,2550,2860) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text21 k0 R(675,2550,1815,240) [A003] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text22 k0 R(2640,2550,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text23 k0 R(5700,2550,1800,240) [3,703.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text24 k0 R(7600,2550,1500,240) [2024/05/06] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text25 k0 R(9200,2550,1200,240) [] 新細明體,9,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r2
1 Section1/Shape5 k2 R(600,2860,10800,634) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Line11 k1 L(2550,2860,2550,3494) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text21 k0 R(675,2950,1815,240) [A004] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text22 k0 R(2640,2950,3000,474) [不鏽鋼六角螺栓《M8×40》附華司與螺帽，鍍鋅處理] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text23 k0 R(5700,2950,1800,240) [4,938.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text24 k0 R(7600,2950,1500,240) [2024/05/07] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text25 k0 R(9200,2950,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r3
1 Section1/Shape5 k2 R(600,3494,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Line11 k1 L(2550,3494,2550,3894) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text21 k0 R(675,3584,1815,240) [A005] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text22 k0 R(2640,3584,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text23 k0 R(5700,3584,1800,240) [6,172.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text24 k0 R(7600,3584,1500,240) [2024/05/08] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text25 k0 R(9200,3584,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r4
1 GF/GFL k0 R(6600,3924,900,255) [小計] 新細明體,11.25, a2 w1 f0 p15 cff000000 Fff000000 i- r0
1 GF/GroupSum k0 R(7600,3924,1800,255) [18,517.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r0
1 GH/Partner k0 R(600,4224,4000,280) [乙股份有限公司] 標楷體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Shape5 k2 R(600,4524,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Line11 k1 L(2550,4524,2550,4924) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text21 k0 R(675,4614,1815,240) [A006] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text22 k0 R(2640,4614,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text23 k0 R(5700,4614,1800,240) [7,407.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text24 k0 R(7600,4614,1500,240) [2024/05/09] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r0
1 Section1/Text25 k0 R(9200,4614,1200,240) [] 新細明體,9,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r0
1 Section1/Shape5 k2 R(600,4924,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Line11 k1 L(2550,4924,2550,5324) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text21 k0 R(675,5014,1815,240) [A007] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text22 k0 R(2640,5014,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text23 k0 R(5700,5014,1800,240) [8,641.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text24 k0 R(7600,5014,1500,240) [2024/05/10] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r1
1 Section1/Text25 k0 R(9200,5014,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r1
1 Section1/Shape5 k2 R(600,5324,10800,634) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Line11 k1 L(2550,5324,2550,5958) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text21 k0 R(675,5414,1815,240) [A008] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text22 k0 R(2640,5414,3000,474) [不鏽鋼六角螺栓《M8×40》附華司與螺帽，鍍鋅處理] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text23 k0 R(5700,5414,1800,240) [9,876.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text24 k0 R(7600,5414,1500,240) [2024/05/11] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r2
1 Section1/Text25 k0 R(9200,5414,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r2
1 Section1/Shape5 k2 R(600,5958,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Line11 k1 L(2550,5958,2550,6358) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text21 k0 R(675,6048,1815,240) [A009] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text22 k0 R(2640,6048,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text23 k0 R(5700,6048,1800,240) [11,110.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text24 k0 R(7600,6048,1500,240) [2024/05/12] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r3
1 Section1/Text25 k0 R(9200,6048,1200,240) [] 新細明體,9,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r3
1 Section1/Shape5 k2 R(600,6358,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Line11 k1 L(2550,6358,2550,6758) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text21 k0 R(675,6448,1815,240) [A010] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text22 k0 R(2640,6448,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text23 k0 R(5700,6448,1800,240) [12,345.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text24 k0 R(7600,6448,1500,240) [2024/05/13] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section1/Text25 k0 R(9200,6448,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r4
1 Section3/L34 k0 R(5600,6830,1500,255) [本頁合計] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section3/PageTotal k0 R(7600,6830,1800,255) [67,897.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r4
1 Section3/Label28 k0 R(700,6815,4000,600) [貨物收訖無誤\r\n請於七日內付款] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r4
2 Section2/Label1 k0 R(1800,100,5000,405) [出貨明細] 標楷體,18, a0 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section2/LP202 k0 R(9100,200,780,240) [頁次：] 標楷體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section2/LP203 k0 R(9900,200,300,240) [2] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section2/LP204 k0 R(10200,200,180,240) [/] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section2/LP205 k0 R(10380,200,300,240) [3] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section2/Image1 k3 R(600,100,1000,700) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i40x30 r5
2 Section2/Shape20 k2 R(7000,580,4000,60) [] 新細明體,9, a0 w1 f1 p15 cff1414c8 Fffc81e1e i- r5
2 Section2/Line1 k1 L(600,960,11400,960) [] 新細明體,9, a0 w1 f0 p30 cff008000 Fff000000 i- r5
2 Section1/Shape5 k2 R(600,1000,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section1/Line11 k1 L(2550,1000,2550,1400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section1/Text21 k0 R(675,1090,1815,240) [A011] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section1/Text22 k0 R(2640,1090,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section1/Text23 k0 R(5700,1090,1800,240) [13,579.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section1/Text24 k0 R(7600,1090,1500,240) [2024/05/14] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r5
2 Section1/Text25 k0 R(9200,1090,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r5
2 Section1/Shape5 k2 R(600,1400,10800,634) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r6
2 Section1/Line11 k1 L(2550,1400,2550,2034) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r6
2 Section1/Text21 k0 R(675,1490,1815,240) [A012] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r6
2 Section1/Text22 k0 R(2640,1490,3000,474) [不鏽鋼六角螺栓《M8×40》附華司與螺帽，鍍鋅處理] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r6
2 Section1/Text23 k0 R(5700,1490,1800,240) [14,814.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r6
2 Section1/Text24 k0 R(7600,1490,1500,240) [2024/05/15] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r6
2 Section1/Text25 k0 R(9200,1490,1200,240) [] 新細明體,9,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r6
2 Section1/Shape5 k2 R(600,2034,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r7
2 Section1/Line11 k1 L(2550,2034,2550,2434) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r7
2 Section1/Text21 k0 R(675,2124,1815,240) [A013] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r7
2 Section1/Text22 k0 R(2640,2124,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r7
2 Section1/Text23 k0 R(5700,2124,1800,240) [16,048.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r7
2 Section1/Text24 k0 R(7600,2124,1500,240) [2024/05/16] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r7
2 Section1/Text25 k0 R(9200,2124,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r7
2 Section1/Shape5 k2 R(600,2434,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r8
2 Section1/Line11 k1 L(2550,2434,2550,2834) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r8
2 Section1/Text21 k0 R(675,2524,1815,240) [A014] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r8
2 Section1/Text22 k0 R(2640,2524,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r8
2 Section1/Text23 k0 R(5700,2524,1800,240) [17,283.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r8
2 Section1/Text24 k0 R(7600,2524,1500,240) [2024/05/17] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r8
2 Section1/Text25 k0 R(9200,2524,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r8
2 Section1/Shape5 k2 R(600,2834,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r9
2 Section1/Line11 k1 L(2550,2834,2550,3234) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r9
2 Section1/Text21 k0 R(675,2924,1815,240) [A015] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r9
2 Section1/Text22 k0 R(2640,2924,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r9
2 Section1/Text23 k0 R(5700,2924,1800,240) [18,517.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r9
2 Section1/Text24 k0 R(7600,2924,1500,240) [2024/05/18] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r9
2 Section1/Text25 k0 R(9200,2924,1200,240) [] 新細明體,9,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r9
2 Section1/Shape5 k2 R(600,3234,10800,634) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r10
2 Section1/Line11 k1 L(2550,3234,2550,3868) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r10
2 Section1/Text21 k0 R(675,3324,1815,240) [A016] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r10
2 Section1/Text22 k0 R(2640,3324,3000,474) [不鏽鋼六角螺栓《M8×40》附華司與螺帽，鍍鋅處理] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r10
2 Section1/Text23 k0 R(5700,3324,1800,240) [19,752.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r10
2 Section1/Text24 k0 R(7600,3324,1500,240) [2024/05/19] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r10
2 Section1/Text25 k0 R(9200,3324,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r10
2 Section1/Shape5 k2 R(600,3868,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r11
2 Section1/Line11 k1 L(2550,3868,2550,4268) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r11
2 Section1/Text21 k0 R(675,3958,1815,240) [A017] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r11
2 Section1/Text22 k0 R(2640,3958,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r11
2 Section1/Text23 k0 R(5700,3958,1800,240) [20,986.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r11
2 Section1/Text24 k0 R(7600,3958,1500,240) [2024/05/20] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r11
2 Section1/Text25 k0 R(9200,3958,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r11
2 Section1/Shape5 k2 R(600,4268,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r12
2 Section1/Line11 k1 L(2550,4268,2550,4668) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r12
2 Section1/Text21 k0 R(675,4358,1815,240) [A018] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r12
2 Section1/Text22 k0 R(2640,4358,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r12
2 Section1/Text23 k0 R(5700,4358,1800,240) [22,221.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r12
2 Section1/Text24 k0 R(7600,4358,1500,240) [2024/05/21] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r12
2 Section1/Text25 k0 R(9200,4358,1200,240) [] 新細明體,9,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r12
2 Section1/Shape5 k2 R(600,4668,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r13
2 Section1/Line11 k1 L(2550,4668,2550,5068) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r13
2 Section1/Text21 k0 R(675,4758,1815,240) [A019] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r13
2 Section1/Text22 k0 R(2640,4758,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r13
2 Section1/Text23 k0 R(5700,4758,1800,240) [23,455.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r13
2 Section1/Text24 k0 R(7600,4758,1500,240) [2024/05/22] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r13
2 Section1/Text25 k0 R(9200,4758,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r13
2 Section1/Shape5 k2 R(600,5068,10800,634) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r14
2 Section1/Line11 k1 L(2550,5068,2550,5702) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r14
2 Section1/Text21 k0 R(675,5158,1815,240) [A020] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r14
2 Section1/Text22 k0 R(2640,5158,3000,474) [不鏽鋼六角螺栓《M8×40》附華司與螺帽，鍍鋅處理] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r14
2 Section1/Text23 k0 R(5700,5158,1800,240) [24,690.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r14
2 Section1/Text24 k0 R(7600,5158,1500,240) [2024/05/23] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r14
2 Section1/Text25 k0 R(9200,5158,1200,240) [急件，請先出貨] 新細明體,8.5,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r14
2 Section1/Shape5 k2 R(600,5702,10800,400) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section1/Line11 k1 L(2550,5702,2550,6102) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section1/Text21 k0 R(675,5792,1815,240) [A021] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section1/Text22 k0 R(2640,5792,3000,240) [鋁製門框] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section1/Text23 k0 R(5700,5792,1800,240) [25,924.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section1/Text24 k0 R(7600,5792,1500,240) [2024/05/24] Arial,10, a1 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section1/Text25 k0 R(9200,5792,1200,240) [] 新細明體,9,iu a0 w0 f0 p15 cff5a005a Fff000000 i- r15
2 GF/GFL k0 R(6600,6132,900,255) [小計] 新細明體,11.25, a2 w1 f0 p15 cff000000 Fff000000 i- r1
2 GF/GroupSum k0 R(7600,6132,1800,255) [266,652.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r1
2 Section5/Lines k0 R(1600,6432,1200,255) [21] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section5/Mean k0 R(3600,6432,1800,255) [13,579.50] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section3/L34 k0 R(5600,6830,1500,255) [本頁合計] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section3/PageTotal k0 R(7600,6830,1800,255) [217,272.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r15
2 Section3/Label28 k0 R(700,6815,4000,600) [貨物收訖無誤\r\n請於七日內付款] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r15
3 Section2/Label1 k0 R(1800,100,5000,405) [出貨明細] 標楷體,18, a0 w1 f0 p15 cff000000 Fff000000 i- r-1
3 Section2/LP202 k0 R(9100,200,780,240) [頁次：] 標楷體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r-1
3 Section2/LP203 k0 R(9900,200,300,240) [3] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r-1
3 Section2/LP204 k0 R(10200,200,180,240) [/] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r-1
3 Section2/LP205 k0 R(10380,200,300,240) [3] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r-1
3 Section2/Image1 k3 R(600,100,1000,700) [] 新細明體,9, a0 w1 f0 p15 cff000000 Fff000000 i40x30 r-1
3 Section2/Shape20 k2 R(7000,580,4000,60) [] 新細明體,9, a0 w1 f1 p15 cff1414c8 Fffc81e1e i- r-1
3 Section2/Line1 k1 L(600,960,11400,960) [] 新細明體,9, a0 w1 f0 p30 cff008000 Fff000000 i- r-1
3 Section5/Most k0 R(5600,1012,1800,255) [25924.5] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r15
3 Section3/L34 k0 R(5600,6830,1500,255) [本頁合計] 標楷體,11.25, a1 w1 f0 p15 cff000000 Fff000000 i- r-1
3 Section3/PageTotal k0 R(7600,6830,1800,255) [0.00] Arial,10, a2 w1 f0 p15 cff000000 Fff000000 i- r-1
3 Section3/Label28 k0 R(700,6815,4000,600) [貨物收訖無誤\r\n請於七日內付款] 新細明體,11.25, a0 w1 f0 p15 cff000000 Fff000000 i- r-1)";

// Boxes are in points measured from the top left, and alignment shows in them: Text23 is
// right-aligned in 5700+1800=7500, so its words end at about 375, while Text24 is centred on
// 417.5. One item can give several words, since a space, a wrapped line or a line break splits it:
// A004's description yields two, the second 11.85 lower. Empty texts, lines, shapes and images
// yield none, so A003 has no fifth word. The order is not that of the display list: on page 1 the
// note of A010 comes after the footer label, so matching the two by position in the list would
// fail.
inline constexpr const char* kPdfWords = R"(<page width="612.000000" height="396.000000">
<word xMin="234.500000" yMin="5.000391" xMax="290.500000" yMax="20.449609">出貨明細</word>
<word xMin="297.500000" yMin="5.000391" xMax="325.500000" yMax="20.449609">報表</word>
<word xMin="90.000000" yMin="23.000391" xMax="162.000000" yMax="42.863672">出貨明細</word>
<word xMin="455.000000" yMin="27.999756" xMax="488.750000" yMax="40.414307">頁次：</word>
<word xMin="499.687500" yMin="27.999756" xMax="505.312500" yMax="40.414307">1</word>
<word xMin="511.687500" yMin="27.999756" xMax="517.312500" yMax="40.414307">/</word>
<word xMin="523.687500" yMin="27.999756" xMax="529.312500" yMax="40.414307">3</word>
<word xMin="30.000000" yMin="67.999756" xMax="63.750000" yMax="80.414307">甲公司</word>
<word xMin="33.750000" yMin="87.525537" xMax="56.250000" yMax="99.302881">A001</word>
<word xMin="132.000000" yMin="87.525537" xMax="177.000000" yMax="99.302881">鋁製門框</word>
<word xMin="336.078125" yMin="87.500391" xMax="374.999063" yMax="98.672266">1,234.50</word>
<word xMin="392.478125" yMin="87.500391" xMax="442.520938" yMax="98.672266">2024/05/04</word>
<word xMin="460.000000" yMin="87.203030" xMax="519.500000" yMax="96.493272">急件，請先出貨</word>
<word xMin="33.750000" yMin="107.525537" xMax="56.250000" yMax="119.302881">A002</word>
<word xMin="132.000000" yMin="107.525537" xMax="177.000000" yMax="119.302881">鋁製門框</word>
<word xMin="336.078125" yMin="107.500391" xMax="374.999063" yMax="118.672266">2,469.00</word>
<word xMin="392.478125" yMin="107.500391" xMax="442.520938" yMax="118.672266">2024/05/05</word>
<word xMin="460.000000" yMin="107.203030" xMax="519.500000" yMax="116.493272">急件，請先出貨</word>
<word xMin="33.750000" yMin="127.525537" xMax="56.250000" yMax="139.302881">A003</word>
<word xMin="132.000000" yMin="127.525537" xMax="177.000000" yMax="139.302881">鋁製門框</word>
<word xMin="336.078125" yMin="127.500391" xMax="374.999063" yMax="138.672266">3,703.50</word>
<word xMin="392.478125" yMin="127.500391" xMax="442.520938" yMax="138.672266">2024/05/06</word>
<word xMin="33.750000" yMin="147.525537" xMax="56.250000" yMax="159.302881">A004</word>
<word xMin="132.000000" yMin="147.525537" xMax="272.625000" yMax="159.302881">不鏽鋼六角螺栓《M8×40》附</word>
<word xMin="132.000000" yMin="159.375537" xMax="244.500000" yMax="171.152881">華司與螺帽，鍍鋅處理</word>
<word xMin="336.078125" yMin="147.500391" xMax="374.999063" yMax="158.672266">4,938.00</word>
<word xMin="392.478125" yMin="147.500391" xMax="442.520938" yMax="158.672266">2024/05/07</word>
<word xMin="459.999995" yMin="147.203030" xMax="519.499995" yMax="156.493272">急件，請先出貨</word>
<word xMin="33.750000" yMin="179.225537" xMax="56.250000" yMax="191.002881">A005</word>
<word xMin="132.000000" yMin="179.225537" xMax="177.000000" yMax="191.002881">鋁製門框</word>
<word xMin="336.078125" yMin="179.200391" xMax="374.999063" yMax="190.372266">6,172.50</word>
<word xMin="392.478125" yMin="179.200391" xMax="442.520938" yMax="190.372266">2024/05/08</word>
<word xMin="460.000000" yMin="178.903030" xMax="519.500000" yMax="188.193272">急件，請先出貨</word>
<word xMin="352.500000" yMin="196.225537" xMax="375.000000" yMax="208.002881">小計</word>
<word xMin="425.517188" yMin="196.200391" xMax="469.999063" yMax="207.372266">18,517.50</word>
<word xMin="30.000000" yMin="211.199756" xMax="108.750000" yMax="223.614307">乙股份有限公司</word>
<word xMin="33.750000" yMin="230.725537" xMax="56.250000" yMax="242.502881">A006</word>
<word xMin="132.000000" yMin="230.725537" xMax="177.000000" yMax="242.502881">鋁製門框</word>
<word xMin="336.078125" yMin="230.700391" xMax="374.999063" yMax="241.872266">7,407.00</word>
<word xMin="392.478125" yMin="230.700391" xMax="442.520938" yMax="241.872266">2024/05/09</word>
<word xMin="33.750000" yMin="250.725537" xMax="56.250000" yMax="262.502881">A007</word>
<word xMin="132.000000" yMin="250.725537" xMax="177.000000" yMax="262.502881">鋁製門框</word>
<word xMin="336.078125" yMin="250.700391" xMax="374.999063" yMax="261.872266">8,641.50</word>
<word xMin="392.478125" yMin="250.700391" xMax="442.520938" yMax="261.872266">2024/05/10</word>
<word xMin="460.000000" yMin="250.403030" xMax="519.500000" yMax="259.693272">急件，請先出貨</word>
<word xMin="33.750000" yMin="270.725537" xMax="56.250000" yMax="282.502881">A008</word>
<word xMin="132.000000" yMin="270.725537" xMax="272.625000" yMax="282.502881">不鏽鋼六角螺栓《M8×40》附</word>
<word xMin="132.000000" yMin="282.575537" xMax="244.500000" yMax="294.352881">華司與螺帽，鍍鋅處理</word>
<word xMin="336.078125" yMin="270.700391" xMax="374.999063" yMax="281.872266">9,876.00</word>
<word xMin="392.849219" yMin="270.700391" xMax="442.149843" yMax="281.872266">2024/05/11</word>
<word xMin="460.000000" yMin="270.403030" xMax="519.500000" yMax="279.693272">急件，請先出貨</word>
<word xMin="33.750000" yMin="302.425537" xMax="56.250000" yMax="314.202881">A009</word>
<word xMin="132.000000" yMin="302.425537" xMax="177.000000" yMax="314.202881">鋁製門框</word>
<word xMin="332.001563" yMin="302.400391" xMax="374.999063" yMax="313.572266">11,110.50</word>
<word xMin="392.478125" yMin="302.400391" xMax="442.520938" yMax="313.572266">2024/05/12</word>
<word xMin="33.750000" yMin="322.425537" xMax="56.250000" yMax="334.202881">A010</word>
<word xMin="132.000000" yMin="322.425537" xMax="177.000000" yMax="334.202881">鋁製門框</word>
<word xMin="330.517188" yMin="322.400391" xMax="374.999063" yMax="333.572266">12,345.00</word>
<word xMin="392.478125" yMin="322.400391" xMax="442.520938" yMax="333.572266">2024/05/13</word>
<word xMin="35.000000" yMin="340.775537" xMax="102.500000" yMax="352.552881">貨物收訖無誤</word>
<word xMin="35.000000" yMin="352.625537" xMax="113.750000" yMax="364.402881">請於七日內付款</word>
<word xMin="295.000000" yMin="341.499756" xMax="340.000000" yMax="353.914307">本頁合計</word>
<word xMin="459.999995" yMin="322.103030" xMax="519.499995" yMax="331.393272">急件，請先出貨</word>
<word xMin="425.517188" yMin="341.500391" xMax="469.999063" yMax="352.672266">67,897.50</word>
<page width="612.000000" height="396.000000">
<word xMin="90.000000" yMin="5.000391" xMax="162.000000" yMax="24.863672">出貨明細</word>
<word xMin="455.000000" yMin="9.999756" xMax="488.750000" yMax="22.414307">頁次：</word>
<word xMin="499.687500" yMin="9.999756" xMax="505.312500" yMax="22.414307">2</word>
<word xMin="511.687500" yMin="9.999756" xMax="517.312500" yMax="22.414307">/</word>
<word xMin="523.687500" yMin="9.999756" xMax="529.312500" yMax="22.414307">3</word>
<word xMin="460.000000" yMin="54.203030" xMax="519.500000" yMax="63.493272">急件，請先出貨</word>
<word xMin="33.750000" yMin="54.525537" xMax="56.250000" yMax="66.302881">A011</word>
<word xMin="132.000000" yMin="54.525537" xMax="177.000000" yMax="66.302881">鋁製門框</word>
<word xMin="330.517188" yMin="54.500391" xMax="374.999063" yMax="65.672266">13,579.50</word>
<word xMin="392.478125" yMin="54.500391" xMax="442.520938" yMax="65.672266">2024/05/14</word>
<word xMin="33.750000" yMin="74.525537" xMax="56.250000" yMax="86.302881">A012</word>
<word xMin="132.000000" yMin="74.525537" xMax="272.625000" yMax="86.302881">不鏽鋼六角螺栓《M8×40》附</word>
<word xMin="132.000000" yMin="86.375537" xMax="244.500000" yMax="98.152881">華司與螺帽，鍍鋅處理</word>
<word xMin="330.517188" yMin="74.500391" xMax="374.999063" yMax="85.672266">14,814.00</word>
<word xMin="392.478125" yMin="74.500391" xMax="442.520938" yMax="85.672266">2024/05/15</word>
<word xMin="33.750000" yMin="106.225537" xMax="56.250000" yMax="118.002881">A013</word>
<word xMin="132.000000" yMin="106.225537" xMax="177.000000" yMax="118.002881">鋁製門框</word>
<word xMin="330.517188" yMin="106.200391" xMax="374.999063" yMax="117.372266">16,048.50</word>
<word xMin="392.478125" yMin="106.200391" xMax="442.520938" yMax="117.372266">2024/05/16</word>
<word xMin="460.000000" yMin="105.903030" xMax="519.500000" yMax="115.193272">急件，請先出貨</word>
<word xMin="33.750000" yMin="126.225537" xMax="56.250000" yMax="138.002881">A014</word>
<word xMin="132.000000" yMin="126.225537" xMax="177.000000" yMax="138.002881">鋁製門框</word>
<word xMin="330.517188" yMin="126.200391" xMax="374.999063" yMax="137.372266">17,283.00</word>
<word xMin="392.478125" yMin="126.200391" xMax="442.520938" yMax="137.372266">2024/05/17</word>
<word xMin="460.000000" yMin="125.903030" xMax="519.500000" yMax="135.193272">急件，請先出貨</word>
<word xMin="33.750000" yMin="146.225537" xMax="56.250000" yMax="158.002881">A015</word>
<word xMin="132.000000" yMin="146.225537" xMax="177.000000" yMax="158.002881">鋁製門框</word>
<word xMin="330.517188" yMin="146.200391" xMax="374.999063" yMax="157.372266">18,517.50</word>
<word xMin="392.478125" yMin="146.200391" xMax="442.520938" yMax="157.372266">2024/05/18</word>
<word xMin="33.750000" yMin="166.225537" xMax="56.250000" yMax="178.002881">A016</word>
<word xMin="132.000000" yMin="166.225537" xMax="272.625000" yMax="178.002881">不鏽鋼六角螺栓《M8×40》附</word>
<word xMin="132.000000" yMin="178.075537" xMax="244.500000" yMax="189.852881">華司與螺帽，鍍鋅處理</word>
<word xMin="330.517188" yMin="166.200391" xMax="374.999063" yMax="177.372266">19,752.00</word>
<word xMin="392.478125" yMin="166.200391" xMax="442.520938" yMax="177.372266">2024/05/19</word>
<word xMin="460.000000" yMin="165.903030" xMax="519.500000" yMax="175.193272">急件，請先出貨</word>
<word xMin="33.750000" yMin="197.925537" xMax="56.250000" yMax="209.702881">A017</word>
<word xMin="132.000000" yMin="197.925537" xMax="177.000000" yMax="209.702881">鋁製門框</word>
<word xMin="330.517188" yMin="197.900391" xMax="374.999063" yMax="209.072266">20,986.50</word>
<word xMin="392.478125" yMin="197.900391" xMax="442.520938" yMax="209.072266">2024/05/20</word>
<word xMin="459.999995" yMin="197.603030" xMax="519.499995" yMax="206.893272">急件，請先出貨</word>
<word xMin="33.750000" yMin="217.925537" xMax="56.250000" yMax="229.702881">A018</word>
<word xMin="132.000000" yMin="217.925537" xMax="177.000000" yMax="229.702881">鋁製門框</word>
<word xMin="330.517188" yMin="217.900391" xMax="374.999063" yMax="229.072266">22,221.00</word>
<word xMin="392.478125" yMin="217.900391" xMax="442.520938" yMax="229.072266">2024/05/21</word>
<word xMin="33.750000" yMin="237.925537" xMax="56.250000" yMax="249.702881">A019</word>
<word xMin="132.000000" yMin="237.925537" xMax="177.000000" yMax="249.702881">鋁製門框</word>
<word xMin="330.517188" yMin="237.900391" xMax="374.999063" yMax="249.072266">23,455.50</word>
<word xMin="392.478125" yMin="237.900391" xMax="442.520938" yMax="249.072266">2024/05/22</word>
<word xMin="459.999995" yMin="237.603030" xMax="519.499995" yMax="246.893272">急件，請先出貨</word>
<word xMin="33.750000" yMin="257.925537" xMax="56.250000" yMax="269.702881">A020</word>
<word xMin="132.000000" yMin="257.925537" xMax="272.625000" yMax="269.702881">不鏽鋼六角螺栓《M8×40》附</word>
<word xMin="132.000000" yMin="269.775537" xMax="244.500000" yMax="281.552881">華司與螺帽，鍍鋅處理</word>
<word xMin="330.517188" yMin="257.900391" xMax="374.999063" yMax="269.072266">24,690.00</word>
<word xMin="392.478125" yMin="257.900391" xMax="442.520938" yMax="269.072266">2024/05/23</word>
<word xMin="459.999995" yMin="257.603030" xMax="519.499995" yMax="266.893272">急件，請先出貨</word>
<word xMin="33.750000" yMin="289.625537" xMax="56.250000" yMax="301.402881">A021</word>
<word xMin="132.000000" yMin="289.625537" xMax="177.000000" yMax="301.402881">鋁製門框</word>
<word xMin="330.517188" yMin="289.600391" xMax="374.999063" yMax="300.772266">25,924.50</word>
<word xMin="392.478125" yMin="289.600391" xMax="442.520938" yMax="300.772266">2024/05/24</word>
<word xMin="352.500000" yMin="306.625537" xMax="375.000000" yMax="318.402881">小計</word>
<word xMin="128.878125" yMin="321.600391" xMax="139.999063" yMax="332.772266">21</word>
<word xMin="35.000000" yMin="340.775537" xMax="102.500000" yMax="352.552881">貨物收訖無誤</word>
<word xMin="35.000000" yMin="352.625537" xMax="113.750000" yMax="364.402881">請於七日內付款</word>
<word xMin="419.956250" yMin="306.600391" xMax="469.999063" yMax="317.772266">266,652.00</word>
<word xMin="225.517188" yMin="321.600391" xMax="269.999063" yMax="332.772266">13,579.50</word>
<word xMin="295.000000" yMin="341.499756" xMax="340.000000" yMax="353.914307">本頁合計</word>
<word xMin="419.956250" yMin="341.500391" xMax="469.999063" yMax="352.672266">217,272.00</word>
<page width="612.000000" height="396.000000">
<word xMin="90.000000" yMin="5.000391" xMax="162.000000" yMax="24.863672">出貨明細</word>
<word xMin="455.000000" yMin="9.999756" xMax="488.750000" yMax="22.414307">頁次：</word>
<word xMin="499.687500" yMin="9.999756" xMax="505.312500" yMax="22.414307">3</word>
<word xMin="511.687500" yMin="9.999756" xMax="517.312500" yMax="22.414307">/</word>
<word xMin="523.687500" yMin="9.999756" xMax="529.312500" yMax="22.414307">3</word>
<word xMin="333.856250" yMin="50.600391" xMax="369.999063" yMax="61.772266">25924.5</word>
<word xMin="35.000000" yMin="340.775537" xMax="102.500000" yMax="352.552881">貨物收訖無誤</word>
<word xMin="35.000000" yMin="352.625537" xMax="113.750000" yMax="364.402881">請於七日內付款</word>
<word xMin="295.000000" yMin="341.499756" xMax="340.000000" yMax="353.914307">本頁合計</word>
<word xMin="450.539063" yMin="341.500391" xMax="469.999063" yMax="352.672266">0.00</word>)";

}  // namespace report::golden
