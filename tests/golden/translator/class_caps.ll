; preamble omitted
%"0123456789abcdef.Wide" = type {i8*, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32}
%"0123456789abcdef.Wider" = type {i8*, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i64}
%"0123456789abcdef.Widest" = type {i8*, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i32, i64}
%"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha" = type {i32}
%"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta" = type {i64}

@"0123456789abcdef.Wide.vtable" = internal constant {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*} { i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m0" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m1" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m2" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m3" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m4" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m5" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m6" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m7" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m8" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m9" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m10" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m11" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m12" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m13" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m14" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m15" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m16" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m17" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m18" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m19" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m20" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m21" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m22" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m23" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m24" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m25" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m26" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m27" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m28" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m29" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m30" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m31" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m32" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m33" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m34" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m35" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m36" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m37" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m38" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m39" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m40" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m41" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m42" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m43" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m44" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m45" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m46" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m47" to i8*) }
@"0123456789abcdef.Wider.vtable" = internal constant {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*} { i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m0" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m1" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m2" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m3" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m4" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m5" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m6" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m7" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m8" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m9" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m10" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m11" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m12" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m13" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m14" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m15" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m16" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m17" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m18" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m19" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m20" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m21" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m22" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m23" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m24" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m25" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m26" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m27" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m28" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m29" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m30" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m31" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m32" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m33" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m34" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wider"*)* @"0123456789abcdef.Wider.m35" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m36" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m37" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m38" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m39" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m40" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m41" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m42" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m43" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m44" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m45" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m46" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m47" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wider"*)* @"0123456789abcdef.Wider.m48" to i8*) }
@"0123456789abcdef.Widest.vtable" = internal constant {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*} { i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m0" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m1" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m2" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m3" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m4" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m5" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m6" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m7" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m8" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m9" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m10" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m11" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m12" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m13" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m14" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m15" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m16" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m17" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m18" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m19" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m20" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m21" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m22" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m23" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m24" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m25" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m26" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m27" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m28" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m29" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m30" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m31" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m32" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m33" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m34" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wider"*)* @"0123456789abcdef.Wider.m35" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m36" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m37" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m38" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m39" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m40" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m41" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m42" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m43" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m44" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m45" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m46" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wide"*)* @"0123456789abcdef.Wide.m47" to i8*), i8* bitcast (i32 (%"0123456789abcdef.Wider"*)* @"0123456789abcdef.Wider.m48" to i8*) }

define i32 @main() {
entry:
  %0 = alloca %"0123456789abcdef.Widest"
  call void @"0123456789abcdef.Widest.__before_init__"(%"0123456789abcdef.Widest"* %0)
  %1 = alloca %"0123456789abcdef.Widest"*
  %2 = bitcast %"0123456789abcdef.Widest"* %0 to %"0123456789abcdef.Widest"*
  store %"0123456789abcdef.Widest"* %2, %"0123456789abcdef.Widest"** %1
  %3 = alloca %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"
  call void @"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha.__before_init__"(%"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"* %3)
  %4 = alloca %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"*
  %5 = bitcast %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"* %3 to %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"*
  store %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"* %5, %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"** %4
  %6 = alloca %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"
  call void @"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta.__before_init__"(%"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"* %6)
  %7 = alloca %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"*
  %8 = bitcast %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"* %6 to %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"*
  store %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"* %8, %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"** %7
  %9 = load %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"*, %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"** %4
  %10 = call i32 @"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha.get"(%"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"* %9)
  %11 = load %"0123456789abcdef.Widest"*, %"0123456789abcdef.Widest"** %1
  %12 = bitcast %"0123456789abcdef.Widest"* %11 to i8**
  %13 = load i8*, i8** %12
  %14 = bitcast i8* %13 to {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}*
  %15 = getelementptr {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}, {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}* %14, i32 0, i32 48
  %16 = load i8*, i8** %15
  %17 = bitcast i8* %16 to i32 (%"0123456789abcdef.Widest"*)*
  %18 = call i32 %17(%"0123456789abcdef.Widest"* %11)
  %19 = load %"0123456789abcdef.Widest"*, %"0123456789abcdef.Widest"** %1
  %20 = bitcast %"0123456789abcdef.Widest"* %19 to i8**
  %21 = load i8*, i8** %20
  %22 = bitcast i8* %21 to {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}*
  %23 = getelementptr {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}, {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}* %22, i32 0, i32 35
  %24 = load i8*, i8** %23
  %25 = bitcast i8* %24 to i32 (%"0123456789abcdef.Widest"*)*
  %26 = call i32 %25(%"0123456789abcdef.Widest"* %19)
  %27 = load %"0123456789abcdef.Widest"*, %"0123456789abcdef.Widest"** %1
  %28 = bitcast %"0123456789abcdef.Widest"* %27 to i8**
  %29 = load i8*, i8** %28
  %30 = bitcast i8* %29 to {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}*
  %31 = getelementptr {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}, {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}* %30, i32 0, i32 31
  %32 = load i8*, i8** %31
  %33 = bitcast i8* %32 to i32 (%"0123456789abcdef.Widest"*)*
  %34 = call i32 %33(%"0123456789abcdef.Widest"* %27)
  %35 = add i32 %34, %26
  %36 = add i32 %35, %18
  %37 = add i32 %36, %10
  ret i32 %37
}

define i32 @"0123456789abcdef.Wide.m0"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 1
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m1"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 2
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m2"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 3
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m3"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 4
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m4"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 5
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m5"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 6
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m6"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 7
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m7"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 8
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m8"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 9
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m9"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 10
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m10"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 11
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m11"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 12
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m12"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 13
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m13"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 14
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m14"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 15
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m15"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 16
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m16"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 17
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m17"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 18
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m18"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 19
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m19"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 20
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m20"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 21
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m21"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 22
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m22"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 23
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m23"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 24
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m24"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 25
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m25"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 26
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m26"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 27
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m27"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 28
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m28"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 29
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m29"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 30
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m30"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 31
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m31"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 32
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m32"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 33
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m33"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 34
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m34"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 35
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m35"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 36
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m36"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 7
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m37"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 8
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m38"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 9
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m39"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 10
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m40"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 11
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m41"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 12
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m42"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 13
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m43"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 14
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m44"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 15
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m45"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 16
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m46"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 17
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wide.m47"(%"0123456789abcdef.Wide"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 18
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.Wide.__before_init__"(%"0123456789abcdef.Wide"* %self) {
entry:
  store %"0123456789abcdef.Wide" zeroinitializer, %"0123456789abcdef.Wide"* %self
  %0 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}* @"0123456789abcdef.Wide.vtable" to i8*
  store i8* %1, i8** %0
  %2 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 1
  store i32 0, i32* %2
  %3 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 2
  store i32 1, i32* %3
  %4 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 3
  store i32 2, i32* %4
  %5 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 4
  store i32 3, i32* %5
  %6 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 5
  store i32 4, i32* %6
  %7 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 6
  store i32 5, i32* %7
  %8 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 7
  store i32 6, i32* %8
  %9 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 8
  store i32 7, i32* %9
  %10 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 9
  store i32 8, i32* %10
  %11 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 10
  store i32 9, i32* %11
  %12 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 11
  store i32 10, i32* %12
  %13 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 12
  store i32 11, i32* %13
  %14 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 13
  store i32 12, i32* %14
  %15 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 14
  store i32 13, i32* %15
  %16 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 15
  store i32 14, i32* %16
  %17 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 16
  store i32 15, i32* %17
  %18 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 17
  store i32 16, i32* %18
  %19 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 18
  store i32 17, i32* %19
  %20 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 19
  store i32 18, i32* %20
  %21 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 20
  store i32 19, i32* %21
  %22 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 21
  store i32 20, i32* %22
  %23 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 22
  store i32 21, i32* %23
  %24 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 23
  store i32 22, i32* %24
  %25 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 24
  store i32 23, i32* %25
  %26 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 25
  store i32 24, i32* %26
  %27 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 26
  store i32 25, i32* %27
  %28 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 27
  store i32 26, i32* %28
  %29 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 28
  store i32 27, i32* %29
  %30 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 29
  store i32 28, i32* %30
  %31 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 30
  store i32 29, i32* %31
  %32 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 31
  store i32 30, i32* %32
  %33 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 32
  store i32 31, i32* %33
  %34 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 33
  store i32 32, i32* %34
  %35 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 34
  store i32 33, i32* %35
  %36 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 35
  store i32 34, i32* %36
  %37 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 36
  store i32 35, i32* %37
  %38 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 37
  store i32 36, i32* %38
  %39 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 38
  store i32 37, i32* %39
  %40 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 39
  store i32 38, i32* %40
  %41 = getelementptr %"0123456789abcdef.Wide", %"0123456789abcdef.Wide"* %self, i32 0, i32 40
  store i32 39, i32* %41
  ret void
}

define i32 @"0123456789abcdef.Wider.m35"(%"0123456789abcdef.Wider"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 40
  %1 = load i32, i32* %0
  ret i32 %1
}

define i32 @"0123456789abcdef.Wider.m48"(%"0123456789abcdef.Wider"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 1
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.Wider.__before_init__"(%"0123456789abcdef.Wider"* %self) {
entry:
  store %"0123456789abcdef.Wider" zeroinitializer, %"0123456789abcdef.Wider"* %self
  %0 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}* @"0123456789abcdef.Wider.vtable" to i8*
  store i8* %1, i8** %0
  %2 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 1
  store i32 0, i32* %2
  %3 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 2
  store i32 1, i32* %3
  %4 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 3
  store i32 2, i32* %4
  %5 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 4
  store i32 3, i32* %5
  %6 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 5
  store i32 4, i32* %6
  %7 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 6
  store i32 5, i32* %7
  %8 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 7
  store i32 6, i32* %8
  %9 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 8
  store i32 7, i32* %9
  %10 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 9
  store i32 8, i32* %10
  %11 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 10
  store i32 9, i32* %11
  %12 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 11
  store i32 10, i32* %12
  %13 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 12
  store i32 11, i32* %13
  %14 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 13
  store i32 12, i32* %14
  %15 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 14
  store i32 13, i32* %15
  %16 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 15
  store i32 14, i32* %16
  %17 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 16
  store i32 15, i32* %17
  %18 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 17
  store i32 16, i32* %18
  %19 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 18
  store i32 17, i32* %19
  %20 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 19
  store i32 18, i32* %20
  %21 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 20
  store i32 19, i32* %21
  %22 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 21
  store i32 20, i32* %22
  %23 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 22
  store i32 21, i32* %23
  %24 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 23
  store i32 22, i32* %24
  %25 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 24
  store i32 23, i32* %25
  %26 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 25
  store i32 24, i32* %26
  %27 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 26
  store i32 25, i32* %27
  %28 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 27
  store i32 26, i32* %28
  %29 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 28
  store i32 27, i32* %29
  %30 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 29
  store i32 28, i32* %30
  %31 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 30
  store i32 29, i32* %31
  %32 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 31
  store i32 30, i32* %32
  %33 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 32
  store i32 31, i32* %33
  %34 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 33
  store i32 32, i32* %34
  %35 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 34
  store i32 33, i32* %35
  %36 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 35
  store i32 34, i32* %36
  %37 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 36
  store i32 35, i32* %37
  %38 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 37
  store i32 36, i32* %38
  %39 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 38
  store i32 37, i32* %39
  %40 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 39
  store i32 38, i32* %40
  %41 = getelementptr %"0123456789abcdef.Wider", %"0123456789abcdef.Wider"* %self, i32 0, i32 40
  store i32 39, i32* %41
  ret void
}

define void @"0123456789abcdef.Widest.__before_init__"(%"0123456789abcdef.Widest"* %self) {
entry:
  store %"0123456789abcdef.Widest" zeroinitializer, %"0123456789abcdef.Widest"* %self
  %0 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 0
  %1 = bitcast {i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*, i8*}* @"0123456789abcdef.Widest.vtable" to i8*
  store i8* %1, i8** %0
  %2 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 1
  store i32 0, i32* %2
  %3 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 2
  store i32 1, i32* %3
  %4 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 3
  store i32 2, i32* %4
  %5 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 4
  store i32 3, i32* %5
  %6 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 5
  store i32 4, i32* %6
  %7 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 6
  store i32 5, i32* %7
  %8 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 7
  store i32 6, i32* %8
  %9 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 8
  store i32 7, i32* %9
  %10 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 9
  store i32 8, i32* %10
  %11 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 10
  store i32 9, i32* %11
  %12 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 11
  store i32 10, i32* %12
  %13 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 12
  store i32 11, i32* %13
  %14 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 13
  store i32 12, i32* %14
  %15 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 14
  store i32 13, i32* %15
  %16 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 15
  store i32 14, i32* %16
  %17 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 16
  store i32 15, i32* %17
  %18 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 17
  store i32 16, i32* %18
  %19 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 18
  store i32 17, i32* %19
  %20 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 19
  store i32 18, i32* %20
  %21 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 20
  store i32 19, i32* %21
  %22 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 21
  store i32 20, i32* %22
  %23 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 22
  store i32 21, i32* %23
  %24 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 23
  store i32 22, i32* %24
  %25 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 24
  store i32 23, i32* %25
  %26 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 25
  store i32 24, i32* %26
  %27 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 26
  store i32 25, i32* %27
  %28 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 27
  store i32 26, i32* %28
  %29 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 28
  store i32 27, i32* %29
  %30 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 29
  store i32 28, i32* %30
  %31 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 30
  store i32 29, i32* %31
  %32 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 31
  store i32 30, i32* %32
  %33 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 32
  store i32 31, i32* %33
  %34 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 33
  store i32 32, i32* %34
  %35 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 34
  store i32 33, i32* %35
  %36 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 35
  store i32 34, i32* %36
  %37 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 36
  store i32 35, i32* %37
  %38 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 37
  store i32 36, i32* %38
  %39 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 38
  store i32 37, i32* %39
  %40 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 39
  store i32 38, i32* %40
  %41 = getelementptr %"0123456789abcdef.Widest", %"0123456789abcdef.Widest"* %self, i32 0, i32 40
  store i32 39, i32* %41
  ret void
}

define i32 @"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha.get"(%"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha", %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"* %self, i32 0, i32 0
  %1 = load i32, i32* %0
  ret i32 %1
}

define void @"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha.__before_init__"(%"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"* %self) {
entry:
  store %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha" zeroinitializer, %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferAlpha"* %self
  ret void
}

define i64 @"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta.get"(%"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"* %self) {
entry:
  %0 = getelementptr %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta", %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"* %self, i32 0, i32 0
  %1 = load i64, i64* %0
  ret i64 %1
}

define void @"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta.__before_init__"(%"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"* %self) {
entry:
  store %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta" zeroinitializer, %"0123456789abcdef.AVeryLongClassNameThatKeepsGoingPastTheOldLimitOfTheTypeBufferBeta"* %self
  ret void
}

