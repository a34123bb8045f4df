; Festival set-up for Sorvane's voice lines: the CMU SLT HTS voice (a clear US female voice),
; spoken a little slower than usual so that the speed-up in gen_sounds.py (which makes the
; voice younger and brighter) brings it back to a natural pace.
(voice_cmu_us_slt_arctic_hts)
(set! hts_engine_params (cons '("-r" 0.88) hts_engine_params))
