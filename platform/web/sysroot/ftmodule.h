/* The font modules the game needs: its one TrueType font, hinted as the
   native build hints it, drawn in grey levels. The other formats and
   renderers would only make the page's code larger. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
