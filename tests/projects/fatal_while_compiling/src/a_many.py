import t

def f0(x: t.CInt) -> t.CInt:
    return x * 1 + 0

def f1(x: t.CInt) -> t.CInt:
    return x * 2 + 1

def f2(x: t.CInt) -> t.CInt:
    return x * 3 + 2

def f3(x: t.CInt) -> t.CInt:
    return x * 4 + 3

def f4(x: t.CInt) -> t.CInt:
    return x * 5 + 4

def f5(x: t.CInt) -> t.CInt:
    return x * 6 + 5

def f6(x: t.CInt) -> t.CInt:
    return x * 7 + 6

def f7(x: t.CInt) -> t.CInt:
    return x * 1 + 7

def f8(x: t.CInt) -> t.CInt:
    return x * 2 + 8

def f9(x: t.CInt) -> t.CInt:
    return x * 3 + 9

def f10(x: t.CInt) -> t.CInt:
    return x * 4 + 10

def f11(x: t.CInt) -> t.CInt:
    return x * 5 + 11

def f12(x: t.CInt) -> t.CInt:
    return x * 6 + 12

def f13(x: t.CInt) -> t.CInt:
    return x * 7 + 13

def f14(x: t.CInt) -> t.CInt:
    return x * 1 + 14

def f15(x: t.CInt) -> t.CInt:
    return x * 2 + 15

def f16(x: t.CInt) -> t.CInt:
    return x * 3 + 16

def f17(x: t.CInt) -> t.CInt:
    return x * 4 + 17

def f18(x: t.CInt) -> t.CInt:
    return x * 5 + 18

def f19(x: t.CInt) -> t.CInt:
    return x * 6 + 19

def f20(x: t.CInt) -> t.CInt:
    return x * 7 + 20

def f21(x: t.CInt) -> t.CInt:
    return x * 1 + 21

def f22(x: t.CInt) -> t.CInt:
    return x * 2 + 22

def f23(x: t.CInt) -> t.CInt:
    return x * 3 + 23

def f24(x: t.CInt) -> t.CInt:
    return x * 4 + 24

def f25(x: t.CInt) -> t.CInt:
    return x * 5 + 25

def f26(x: t.CInt) -> t.CInt:
    return x * 6 + 26

def f27(x: t.CInt) -> t.CInt:
    return x * 7 + 27

def f28(x: t.CInt) -> t.CInt:
    return x * 1 + 28

def f29(x: t.CInt) -> t.CInt:
    return x * 2 + 29

def f30(x: t.CInt) -> t.CInt:
    return x * 3 + 30

def f31(x: t.CInt) -> t.CInt:
    return x * 4 + 31

def f32(x: t.CInt) -> t.CInt:
    return x * 5 + 32

def f33(x: t.CInt) -> t.CInt:
    return x * 6 + 33

def f34(x: t.CInt) -> t.CInt:
    return x * 7 + 34

def f35(x: t.CInt) -> t.CInt:
    return x * 1 + 35

def f36(x: t.CInt) -> t.CInt:
    return x * 2 + 36

def f37(x: t.CInt) -> t.CInt:
    return x * 3 + 37

def f38(x: t.CInt) -> t.CInt:
    return x * 4 + 38

def f39(x: t.CInt) -> t.CInt:
    return x * 5 + 39

def f40(x: t.CInt) -> t.CInt:
    return x * 6 + 40

def f41(x: t.CInt) -> t.CInt:
    return x * 7 + 41

def f42(x: t.CInt) -> t.CInt:
    return x * 1 + 42

def f43(x: t.CInt) -> t.CInt:
    return x * 2 + 43

def f44(x: t.CInt) -> t.CInt:
    return x * 3 + 44

def f45(x: t.CInt) -> t.CInt:
    return x * 4 + 45

def f46(x: t.CInt) -> t.CInt:
    return x * 5 + 46

def f47(x: t.CInt) -> t.CInt:
    return x * 6 + 47

def f48(x: t.CInt) -> t.CInt:
    return x * 7 + 48

def f49(x: t.CInt) -> t.CInt:
    return x * 1 + 49

def f50(x: t.CInt) -> t.CInt:
    return x * 2 + 50

def f51(x: t.CInt) -> t.CInt:
    return x * 3 + 51

def f52(x: t.CInt) -> t.CInt:
    return x * 4 + 52

def f53(x: t.CInt) -> t.CInt:
    return x * 5 + 53

def f54(x: t.CInt) -> t.CInt:
    return x * 6 + 54

def f55(x: t.CInt) -> t.CInt:
    return x * 7 + 55

def f56(x: t.CInt) -> t.CInt:
    return x * 1 + 56

def f57(x: t.CInt) -> t.CInt:
    return x * 2 + 57

def f58(x: t.CInt) -> t.CInt:
    return x * 3 + 58

def f59(x: t.CInt) -> t.CInt:
    return x * 4 + 59

def f60(x: t.CInt) -> t.CInt:
    return x * 5 + 60

def f61(x: t.CInt) -> t.CInt:
    return x * 6 + 61

def f62(x: t.CInt) -> t.CInt:
    return x * 7 + 62

def f63(x: t.CInt) -> t.CInt:
    return x * 1 + 63

def f64(x: t.CInt) -> t.CInt:
    return x * 2 + 64

def f65(x: t.CInt) -> t.CInt:
    return x * 3 + 65

def f66(x: t.CInt) -> t.CInt:
    return x * 4 + 66

def f67(x: t.CInt) -> t.CInt:
    return x * 5 + 67

def f68(x: t.CInt) -> t.CInt:
    return x * 6 + 68

def f69(x: t.CInt) -> t.CInt:
    return x * 7 + 69

def f70(x: t.CInt) -> t.CInt:
    return x * 1 + 70

def f71(x: t.CInt) -> t.CInt:
    return x * 2 + 71

def f72(x: t.CInt) -> t.CInt:
    return x * 3 + 72

def f73(x: t.CInt) -> t.CInt:
    return x * 4 + 73

def f74(x: t.CInt) -> t.CInt:
    return x * 5 + 74

def f75(x: t.CInt) -> t.CInt:
    return x * 6 + 75

def f76(x: t.CInt) -> t.CInt:
    return x * 7 + 76

def f77(x: t.CInt) -> t.CInt:
    return x * 1 + 77

def f78(x: t.CInt) -> t.CInt:
    return x * 2 + 78

def f79(x: t.CInt) -> t.CInt:
    return x * 3 + 79

def f80(x: t.CInt) -> t.CInt:
    return x * 4 + 80

def f81(x: t.CInt) -> t.CInt:
    return x * 5 + 81

def f82(x: t.CInt) -> t.CInt:
    return x * 6 + 82

def f83(x: t.CInt) -> t.CInt:
    return x * 7 + 83

def f84(x: t.CInt) -> t.CInt:
    return x * 1 + 84

def f85(x: t.CInt) -> t.CInt:
    return x * 2 + 85

def f86(x: t.CInt) -> t.CInt:
    return x * 3 + 86

def f87(x: t.CInt) -> t.CInt:
    return x * 4 + 87

def f88(x: t.CInt) -> t.CInt:
    return x * 5 + 88

def f89(x: t.CInt) -> t.CInt:
    return x * 6 + 89

def f90(x: t.CInt) -> t.CInt:
    return x * 7 + 90

def f91(x: t.CInt) -> t.CInt:
    return x * 1 + 91

def f92(x: t.CInt) -> t.CInt:
    return x * 2 + 92

def f93(x: t.CInt) -> t.CInt:
    return x * 3 + 93

def f94(x: t.CInt) -> t.CInt:
    return x * 4 + 94

def f95(x: t.CInt) -> t.CInt:
    return x * 5 + 95

def f96(x: t.CInt) -> t.CInt:
    return x * 6 + 96

def f97(x: t.CInt) -> t.CInt:
    return x * 7 + 97

def f98(x: t.CInt) -> t.CInt:
    return x * 1 + 98

def f99(x: t.CInt) -> t.CInt:
    return x * 2 + 99

def f100(x: t.CInt) -> t.CInt:
    return x * 3 + 100

def f101(x: t.CInt) -> t.CInt:
    return x * 4 + 101

def f102(x: t.CInt) -> t.CInt:
    return x * 5 + 102

def f103(x: t.CInt) -> t.CInt:
    return x * 6 + 103

def f104(x: t.CInt) -> t.CInt:
    return x * 7 + 104

def f105(x: t.CInt) -> t.CInt:
    return x * 1 + 105

def f106(x: t.CInt) -> t.CInt:
    return x * 2 + 106

def f107(x: t.CInt) -> t.CInt:
    return x * 3 + 107

def f108(x: t.CInt) -> t.CInt:
    return x * 4 + 108

def f109(x: t.CInt) -> t.CInt:
    return x * 5 + 109

def f110(x: t.CInt) -> t.CInt:
    return x * 6 + 110

def f111(x: t.CInt) -> t.CInt:
    return x * 7 + 111

def f112(x: t.CInt) -> t.CInt:
    return x * 1 + 112

def f113(x: t.CInt) -> t.CInt:
    return x * 2 + 113

def f114(x: t.CInt) -> t.CInt:
    return x * 3 + 114

def f115(x: t.CInt) -> t.CInt:
    return x * 4 + 115

def f116(x: t.CInt) -> t.CInt:
    return x * 5 + 116

def f117(x: t.CInt) -> t.CInt:
    return x * 6 + 117

def f118(x: t.CInt) -> t.CInt:
    return x * 7 + 118

def f119(x: t.CInt) -> t.CInt:
    return x * 1 + 119

def f120(x: t.CInt) -> t.CInt:
    return x * 2 + 120

def f121(x: t.CInt) -> t.CInt:
    return x * 3 + 121

def f122(x: t.CInt) -> t.CInt:
    return x * 4 + 122

def f123(x: t.CInt) -> t.CInt:
    return x * 5 + 123

def f124(x: t.CInt) -> t.CInt:
    return x * 6 + 124

def f125(x: t.CInt) -> t.CInt:
    return x * 7 + 125

def f126(x: t.CInt) -> t.CInt:
    return x * 1 + 126

def f127(x: t.CInt) -> t.CInt:
    return x * 2 + 127

def f128(x: t.CInt) -> t.CInt:
    return x * 3 + 128

def f129(x: t.CInt) -> t.CInt:
    return x * 4 + 129

def f130(x: t.CInt) -> t.CInt:
    return x * 5 + 130

def f131(x: t.CInt) -> t.CInt:
    return x * 6 + 131

def f132(x: t.CInt) -> t.CInt:
    return x * 7 + 132

def f133(x: t.CInt) -> t.CInt:
    return x * 1 + 133

def f134(x: t.CInt) -> t.CInt:
    return x * 2 + 134

def f135(x: t.CInt) -> t.CInt:
    return x * 3 + 135

def f136(x: t.CInt) -> t.CInt:
    return x * 4 + 136

def f137(x: t.CInt) -> t.CInt:
    return x * 5 + 137

def f138(x: t.CInt) -> t.CInt:
    return x * 6 + 138

def f139(x: t.CInt) -> t.CInt:
    return x * 7 + 139

def f140(x: t.CInt) -> t.CInt:
    return x * 1 + 140

def f141(x: t.CInt) -> t.CInt:
    return x * 2 + 141

def f142(x: t.CInt) -> t.CInt:
    return x * 3 + 142

def f143(x: t.CInt) -> t.CInt:
    return x * 4 + 143

def f144(x: t.CInt) -> t.CInt:
    return x * 5 + 144

def f145(x: t.CInt) -> t.CInt:
    return x * 6 + 145

def f146(x: t.CInt) -> t.CInt:
    return x * 7 + 146

def f147(x: t.CInt) -> t.CInt:
    return x * 1 + 147

def f148(x: t.CInt) -> t.CInt:
    return x * 2 + 148

def f149(x: t.CInt) -> t.CInt:
    return x * 3 + 149

def f150(x: t.CInt) -> t.CInt:
    return x * 4 + 150

def f151(x: t.CInt) -> t.CInt:
    return x * 5 + 151

def f152(x: t.CInt) -> t.CInt:
    return x * 6 + 152

def f153(x: t.CInt) -> t.CInt:
    return x * 7 + 153

def f154(x: t.CInt) -> t.CInt:
    return x * 1 + 154

def f155(x: t.CInt) -> t.CInt:
    return x * 2 + 155

def f156(x: t.CInt) -> t.CInt:
    return x * 3 + 156

def f157(x: t.CInt) -> t.CInt:
    return x * 4 + 157

def f158(x: t.CInt) -> t.CInt:
    return x * 5 + 158

def f159(x: t.CInt) -> t.CInt:
    return x * 6 + 159

def f160(x: t.CInt) -> t.CInt:
    return x * 7 + 160

def f161(x: t.CInt) -> t.CInt:
    return x * 1 + 161

def f162(x: t.CInt) -> t.CInt:
    return x * 2 + 162

def f163(x: t.CInt) -> t.CInt:
    return x * 3 + 163

def f164(x: t.CInt) -> t.CInt:
    return x * 4 + 164

def f165(x: t.CInt) -> t.CInt:
    return x * 5 + 165

def f166(x: t.CInt) -> t.CInt:
    return x * 6 + 166

def f167(x: t.CInt) -> t.CInt:
    return x * 7 + 167

def f168(x: t.CInt) -> t.CInt:
    return x * 1 + 168

def f169(x: t.CInt) -> t.CInt:
    return x * 2 + 169

def f170(x: t.CInt) -> t.CInt:
    return x * 3 + 170

def f171(x: t.CInt) -> t.CInt:
    return x * 4 + 171

def f172(x: t.CInt) -> t.CInt:
    return x * 5 + 172

def f173(x: t.CInt) -> t.CInt:
    return x * 6 + 173

def f174(x: t.CInt) -> t.CInt:
    return x * 7 + 174

def f175(x: t.CInt) -> t.CInt:
    return x * 1 + 175

def f176(x: t.CInt) -> t.CInt:
    return x * 2 + 176

def f177(x: t.CInt) -> t.CInt:
    return x * 3 + 177

def f178(x: t.CInt) -> t.CInt:
    return x * 4 + 178

def f179(x: t.CInt) -> t.CInt:
    return x * 5 + 179

def f180(x: t.CInt) -> t.CInt:
    return x * 6 + 180

def f181(x: t.CInt) -> t.CInt:
    return x * 7 + 181

def f182(x: t.CInt) -> t.CInt:
    return x * 1 + 182

def f183(x: t.CInt) -> t.CInt:
    return x * 2 + 183

def f184(x: t.CInt) -> t.CInt:
    return x * 3 + 184

def f185(x: t.CInt) -> t.CInt:
    return x * 4 + 185

def f186(x: t.CInt) -> t.CInt:
    return x * 5 + 186

def f187(x: t.CInt) -> t.CInt:
    return x * 6 + 187

def f188(x: t.CInt) -> t.CInt:
    return x * 7 + 188

def f189(x: t.CInt) -> t.CInt:
    return x * 1 + 189

def f190(x: t.CInt) -> t.CInt:
    return x * 2 + 190

def f191(x: t.CInt) -> t.CInt:
    return x * 3 + 191

def f192(x: t.CInt) -> t.CInt:
    return x * 4 + 192

def f193(x: t.CInt) -> t.CInt:
    return x * 5 + 193

def f194(x: t.CInt) -> t.CInt:
    return x * 6 + 194

def f195(x: t.CInt) -> t.CInt:
    return x * 7 + 195

def f196(x: t.CInt) -> t.CInt:
    return x * 1 + 196

def f197(x: t.CInt) -> t.CInt:
    return x * 2 + 197

def f198(x: t.CInt) -> t.CInt:
    return x * 3 + 198

def f199(x: t.CInt) -> t.CInt:
    return x * 4 + 199

def f200(x: t.CInt) -> t.CInt:
    return x * 5 + 200

def f201(x: t.CInt) -> t.CInt:
    return x * 6 + 201

def f202(x: t.CInt) -> t.CInt:
    return x * 7 + 202

def f203(x: t.CInt) -> t.CInt:
    return x * 1 + 203

def f204(x: t.CInt) -> t.CInt:
    return x * 2 + 204

def f205(x: t.CInt) -> t.CInt:
    return x * 3 + 205

def f206(x: t.CInt) -> t.CInt:
    return x * 4 + 206

def f207(x: t.CInt) -> t.CInt:
    return x * 5 + 207

def f208(x: t.CInt) -> t.CInt:
    return x * 6 + 208

def f209(x: t.CInt) -> t.CInt:
    return x * 7 + 209

def f210(x: t.CInt) -> t.CInt:
    return x * 1 + 210

def f211(x: t.CInt) -> t.CInt:
    return x * 2 + 211

def f212(x: t.CInt) -> t.CInt:
    return x * 3 + 212

def f213(x: t.CInt) -> t.CInt:
    return x * 4 + 213

def f214(x: t.CInt) -> t.CInt:
    return x * 5 + 214

def f215(x: t.CInt) -> t.CInt:
    return x * 6 + 215

def f216(x: t.CInt) -> t.CInt:
    return x * 7 + 216

def f217(x: t.CInt) -> t.CInt:
    return x * 1 + 217

def f218(x: t.CInt) -> t.CInt:
    return x * 2 + 218

def f219(x: t.CInt) -> t.CInt:
    return x * 3 + 219

def f220(x: t.CInt) -> t.CInt:
    return x * 4 + 220

def f221(x: t.CInt) -> t.CInt:
    return x * 5 + 221

def f222(x: t.CInt) -> t.CInt:
    return x * 6 + 222

def f223(x: t.CInt) -> t.CInt:
    return x * 7 + 223

def f224(x: t.CInt) -> t.CInt:
    return x * 1 + 224

def f225(x: t.CInt) -> t.CInt:
    return x * 2 + 225

def f226(x: t.CInt) -> t.CInt:
    return x * 3 + 226

def f227(x: t.CInt) -> t.CInt:
    return x * 4 + 227

def f228(x: t.CInt) -> t.CInt:
    return x * 5 + 228

def f229(x: t.CInt) -> t.CInt:
    return x * 6 + 229

def f230(x: t.CInt) -> t.CInt:
    return x * 7 + 230

def f231(x: t.CInt) -> t.CInt:
    return x * 1 + 231

def f232(x: t.CInt) -> t.CInt:
    return x * 2 + 232

def f233(x: t.CInt) -> t.CInt:
    return x * 3 + 233

def f234(x: t.CInt) -> t.CInt:
    return x * 4 + 234

def f235(x: t.CInt) -> t.CInt:
    return x * 5 + 235

def f236(x: t.CInt) -> t.CInt:
    return x * 6 + 236

def f237(x: t.CInt) -> t.CInt:
    return x * 7 + 237

def f238(x: t.CInt) -> t.CInt:
    return x * 1 + 238

def f239(x: t.CInt) -> t.CInt:
    return x * 2 + 239

def f240(x: t.CInt) -> t.CInt:
    return x * 3 + 240

def f241(x: t.CInt) -> t.CInt:
    return x * 4 + 241

def f242(x: t.CInt) -> t.CInt:
    return x * 5 + 242

def f243(x: t.CInt) -> t.CInt:
    return x * 6 + 243

def f244(x: t.CInt) -> t.CInt:
    return x * 7 + 244

def f245(x: t.CInt) -> t.CInt:
    return x * 1 + 245

def f246(x: t.CInt) -> t.CInt:
    return x * 2 + 246

def f247(x: t.CInt) -> t.CInt:
    return x * 3 + 247

def f248(x: t.CInt) -> t.CInt:
    return x * 4 + 248

def f249(x: t.CInt) -> t.CInt:
    return x * 5 + 249

def f250(x: t.CInt) -> t.CInt:
    return x * 6 + 250

def f251(x: t.CInt) -> t.CInt:
    return x * 7 + 251

def f252(x: t.CInt) -> t.CInt:
    return x * 1 + 252

def f253(x: t.CInt) -> t.CInt:
    return x * 2 + 253

def f254(x: t.CInt) -> t.CInt:
    return x * 3 + 254

def f255(x: t.CInt) -> t.CInt:
    return x * 4 + 255

def f256(x: t.CInt) -> t.CInt:
    return x * 5 + 256

def f257(x: t.CInt) -> t.CInt:
    return x * 6 + 257

def f258(x: t.CInt) -> t.CInt:
    return x * 7 + 258

def f259(x: t.CInt) -> t.CInt:
    return x * 1 + 259

def f260(x: t.CInt) -> t.CInt:
    return x * 2 + 260

def f261(x: t.CInt) -> t.CInt:
    return x * 3 + 261

def f262(x: t.CInt) -> t.CInt:
    return x * 4 + 262

def f263(x: t.CInt) -> t.CInt:
    return x * 5 + 263

def f264(x: t.CInt) -> t.CInt:
    return x * 6 + 264

def f265(x: t.CInt) -> t.CInt:
    return x * 7 + 265

def f266(x: t.CInt) -> t.CInt:
    return x * 1 + 266

def f267(x: t.CInt) -> t.CInt:
    return x * 2 + 267

def f268(x: t.CInt) -> t.CInt:
    return x * 3 + 268

def f269(x: t.CInt) -> t.CInt:
    return x * 4 + 269

def f270(x: t.CInt) -> t.CInt:
    return x * 5 + 270

def f271(x: t.CInt) -> t.CInt:
    return x * 6 + 271

def f272(x: t.CInt) -> t.CInt:
    return x * 7 + 272

def f273(x: t.CInt) -> t.CInt:
    return x * 1 + 273

def f274(x: t.CInt) -> t.CInt:
    return x * 2 + 274

def f275(x: t.CInt) -> t.CInt:
    return x * 3 + 275

def f276(x: t.CInt) -> t.CInt:
    return x * 4 + 276

def f277(x: t.CInt) -> t.CInt:
    return x * 5 + 277

def f278(x: t.CInt) -> t.CInt:
    return x * 6 + 278

def f279(x: t.CInt) -> t.CInt:
    return x * 7 + 279

def f280(x: t.CInt) -> t.CInt:
    return x * 1 + 280

def f281(x: t.CInt) -> t.CInt:
    return x * 2 + 281

def f282(x: t.CInt) -> t.CInt:
    return x * 3 + 282

def f283(x: t.CInt) -> t.CInt:
    return x * 4 + 283

def f284(x: t.CInt) -> t.CInt:
    return x * 5 + 284

def f285(x: t.CInt) -> t.CInt:
    return x * 6 + 285

def f286(x: t.CInt) -> t.CInt:
    return x * 7 + 286

def f287(x: t.CInt) -> t.CInt:
    return x * 1 + 287

def f288(x: t.CInt) -> t.CInt:
    return x * 2 + 288

def f289(x: t.CInt) -> t.CInt:
    return x * 3 + 289

def f290(x: t.CInt) -> t.CInt:
    return x * 4 + 290

def f291(x: t.CInt) -> t.CInt:
    return x * 5 + 291

def f292(x: t.CInt) -> t.CInt:
    return x * 6 + 292

def f293(x: t.CInt) -> t.CInt:
    return x * 7 + 293

def f294(x: t.CInt) -> t.CInt:
    return x * 1 + 294

def f295(x: t.CInt) -> t.CInt:
    return x * 2 + 295

def f296(x: t.CInt) -> t.CInt:
    return x * 3 + 296

def f297(x: t.CInt) -> t.CInt:
    return x * 4 + 297

def f298(x: t.CInt) -> t.CInt:
    return x * 5 + 298

def f299(x: t.CInt) -> t.CInt:
    return x * 6 + 299
