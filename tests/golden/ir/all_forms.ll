; ModuleID = 'all_forms'
target triple = "x86_64-pc-linux-gnu"

%"0123456789abcdef.Pair" = type {i32, double}

declare void @sink(i32 %v)

declare i32 @printf(i8* %fmt, ...)

declare i64 @"0123456789abcdef.f"(i64 %n)

declare void @note(...)

define i32 @all(i32 %a, double %x, i8* %p, float %f) {
entry:
  %0 = alloca i32
  store i32 %a, i32* %0
  %1 = load i32, i32* %0
  %2 = add i32 %1, 1
  %3 = sub i32 %2, 1
  %4 = mul i32 %3, 1
  %5 = sdiv i32 %4, 1
  %6 = udiv i32 %5, 1
  %7 = srem i32 %6, 1
  %8 = urem i32 %7, 1
  %9 = and i32 %8, 1
  %10 = or i32 %9, 1
  %11 = xor i32 %10, 1
  %12 = shl i32 %11, 1
  %13 = lshr i32 %12, 1
  %14 = ashr i32 %13, 1
  %15 = fadd double %x, 0x400921FB54442D11
  %16 = fsub double %15, 0x400921FB54442D11
  %17 = fmul double %16, 0x400921FB54442D11
  %18 = fdiv double %17, 0x400921FB54442D11
  %19 = frem double %18, 0x400921FB54442D11
  %20 = fneg double %19
  %21 = fadd double %20, 2.500000e+00
  %22 = fadd float %f, 0x3FB99999A0000000
  %23 = fpext double %x to fp128
  %24 = fmul fp128 %23, 0xL50000000000000003FFD555555555555
  %25 = fptrunc fp128 %24 to double
  %26 = fptrunc double %25 to half
  %27 = fadd half %26, 0x3FB9980000000000
  %28 = fpext half %27 to double
  %29 = fadd double %21, %28
  %30 = fmul double %29, 0x7FF0000000000000
  %31 = icmp slt i32 %14, %a
  %32 = fcmp olt double %30, %x
  %33 = and i1 %31, %32
  %34 = select i1 %33, i32 %14, i32 %a
  %35 = sext i32 %34 to i64
  %36 = trunc i64 %35 to i8
  %37 = zext i8 %36 to i32
  %38 = ptrtoint i8* %p to i64
  %39 = inttoptr i64 %38 to i8*
  %40 = bitcast i8* %39 to i32*
  %41 = fpext float %22 to double
  %42 = fptrunc double %41 to float
  %43 = fptosi double %30 to i32
  %44 = sitofp i32 %43 to double
  %45 = fptoui double %44 to i32
  %46 = uitofp i32 %45 to float
  %47 = alloca %"0123456789abcdef.Pair"
  %48 = getelementptr %"0123456789abcdef.Pair", %"0123456789abcdef.Pair"* %47, i32 0, i32 1
  store double %44, double* %48
  %49 = alloca [4 x i32]
  %50 = getelementptr [4 x i32], [4 x i32]* %49, i32 0, i64 2
  store i32 %37, i32* %50
  %51 = getelementptr i8, i8* %p, i64 3
  %52 = load i32, i32* %40
  store i32 %52, i32* %50
  %53 = atomicrmw add i32* %0, i32 1 seq_cst
  %54 = cmpxchg i32* %0, i32 1, i32 %34 seq_cst monotonic
  call void @sink(i32 %34)
  %55 = call i32 (i8*, double, i32, ...) @printf(i8* %p, double %44, i32 %45)
  call void (...) @note()
  %56 = call i64 @"0123456789abcdef.f"(i64 %35)
  %57 = alloca void (i32)*
  store void (i32)* @sink, void (i32)** %57
  %58 = load void (i32)*, void (i32)** %57
  call void %58(i32 %37)
  %59 = call i64 @"0123456789abcdef.f"(i64 %56)
  call void asm sideeffect "nop", "~{memory}"()
  %60 = call i32 asm "movl $$42, $0", "=r"()
  %62 = icmp eq i32 %60, 0
  br i1 %62, label %bool.merge.61, label %dead
dead:
  unreachable
bool.merge.61:
  switch i32 %34, label %sw.default [
  i32 0, label %sw.zero
  i32 1, label %sw.one
]
sw.zero:
  %63 = add i32 %34, %60
  br label %exit
sw.one:
  %64 = fadd float %46, %42
  %65 = fptosi float %64 to i32
  br label %exit
sw.default:
  br label %exit
exit:
  %66 = phi i32 [%63, %sw.zero], [%65, %sw.one], [%60, %sw.default]
  %67 = load i8, i8* %51
  store i8 %67, i8* %p
  ret i32 %66
}

define void @noop() {
entry:
  ret void
}

