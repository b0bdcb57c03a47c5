[FATAL][__sizeof__] 类型 'Missing' 未在结构体表中注册，无法计算大小，立即终止编译
